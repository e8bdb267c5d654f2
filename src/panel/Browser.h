#pragma once

#include "Story.h"
#include "TopSlot.h"

#include <QObject>
#include <QUrl>
#include <QQmlEngine>

class AppModel;

// Opens what the panel shows in the default browser, and marks what the
// user has then read. Only web addresses open: a stored address comes from
// a feed and could name a local file or another program's scheme.
class Browser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Browser(AppModel &model, QObject *parent = nullptr);
    static Browser *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE static bool openUrl(const QUrl &url);
    // A story opens its lead hit and marks all its items read; a story
    // without hits does nothing.
    Q_INVOKABLE void openStory(const Story &story);
    // A hit of a story opens and marks all the story's items read.
    Q_INVOKABLE void openSourceHit(const Story &story, const SourceHit &hit);
    // A top slot opens its address, when it has one; nothing is marked.
    Q_INVOKABLE static void openTopSlot(const TopSlot &slot);

private:
    AppModel &m_model;
};
