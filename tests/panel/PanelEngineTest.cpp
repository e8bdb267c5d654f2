// The panel's engine fetches nothing that a feed's text or a page could
// name, whichever way the QML would reach for it.
#include "PanelEngine.h"
#include "TestHttpServer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PanelEngine, FetchesNothingAnAddressNames)
{
    TestHttpServer server;
    server.setFallback([](const TestHttpRequest &) { return TestHttpReply::text(QByteArray(200, 'x'), "image/png"); });
    const QString address = QStringLiteral("http://127.0.0.1:%1/x.png").arg(server.port());

    struct Case {
        const char *name;
        QString qml; // %1: the address
    };
    const Case cases[] = {
        {"an image", QStringLiteral("import QtQuick\nImage { source: \"%1\" }")},
        {"an image in rich text",
         QStringLiteral("import QtQuick\nText { textFormat: Text.RichText; text: \"<img src='%1'>\" }")},
        {"a request from script", QStringLiteral("import QtQuick\nItem { Component.onCompleted: {"
                                                 " const request = new XMLHttpRequest();"
                                                 " request.open(\"GET\", \"%1\"); request.send() } }")},
        {"a font", QStringLiteral("import QtQuick\nFontLoader { source: \"%1\" }")},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        QQmlEngine engine;
        PanelEngine::prepare(engine);
        const int refusedBefore = PanelEngine::refusedRequests();
        QQmlComponent component(&engine);
        component.setData(each.qml.arg(address).toUtf8(), QUrl());
        const std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();

        EXPECT_TRUE(QTest::qWaitFor([&] { return PanelEngine::refusedRequests() > refusedBefore; }));
    }
    EXPECT_TRUE(server.requests().isEmpty()) << server.requests().size() << " requests reached the server";
}

} // namespace
