/*
 * Opens panel links in the desktop browser through openUrl, which refuses anything but web
 * addresses, and marks a story's items read in the shared model after opening one.
 */
#include "Browser.h"

#include "AppModel.h"
#include "PanelTypes.h"
#include "WebAddress.h"

#include <QDesktopServices>

Browser::Browser(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

Browser *Browser::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(jsEngine)
    return new Browser(PanelParts::instance().model, qmlEngine);
}

bool Browser::openUrl(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

void Browser::openStory(const Story &story)
{
    if (story.sources.isEmpty())
        return;
    // Items are marked read whether or not the browser opened.
    openUrl(story.sources.first().url());
    if (!story.itemIDs.isEmpty())
        m_model.markRead(story.itemIDs);
}

void Browser::openSourceHit(const Story &story, const SourceHit &hit)
{
    openUrl(hit.url());
    m_model.markRead(story.itemIDs);
}

void Browser::openTopSlot(const TopSlot &slot)
{
    if (!slot.url.isEmpty())
        openUrl(slot.url);
}
