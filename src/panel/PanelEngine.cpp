#include "PanelEngine.h"

#include "PointerRest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace {

std::atomic<int> refused{0};

// Answers every request with an error instead of fetching it: whatever an
// image or a text of the panel names stays unfetched.
class RefusingNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        ++refused;
        qWarning("pelmor: the panel does not fetch %s", qPrintable(request.url().toDisplayString()));
        // A scheme no access manager knows ends the reply with an error at once.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("refused:"))),
                                                    outgoingData);
    }
};

// Engines create their access managers on several threads.
class RefusingNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new RefusingNetwork(parent); }
};

// The attached ToolTip of every item shows one tooltip per engine, made by
// the style with a text that guesses its format; headlines and addresses
// pass through it.
void makeToolTipsPlain(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        Item {
            Component.onCompleted: ToolTip.toolTip.contentItem.textFormat = Text.PlainText
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> done(component.create());
    if (!done)
        qWarning("pelmor: tooltips keep their format: %s", qPrintable(component.errorString()));
}

} // namespace

namespace PanelEngine {

void prepare(QQmlEngine &engine)
{
    static RefusingNetworkFactory network;
    // The static module's files and qmldir live in the resources under /Pelmor.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setNetworkAccessManagerFactory(&network);
    makeToolTipsPlain(engine);
}

QQuickWindow *loadWindow(QQmlApplicationEngine &engine)
{
    prepare(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Pelmor/qml/shell/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (window)
        new PointerRest(window);
    return window;
}

int refusedRequests()
{
    return refused.load();
}

} // namespace PanelEngine
