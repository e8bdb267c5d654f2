// Opening what the panel shows in the default browser, and the read marks
// that go with it.

#include "AppModel.h"

#include "WebAddress.h"

#include <QDesktopServices>

bool AppModel::openUrl(const QUrl &url)
{
    // Only web addresses: a stored address could name a local file or
    // another program's scheme.
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

void AppModel::openStory(const Story &story)
{
    if (story.sources.isEmpty())
        return;
    openUrl(story.sources.first().url());
    if (!story.itemIDs.isEmpty())
        markRead(story.itemIDs);
}

void AppModel::openSourceHit(const Story &story, const SourceHit &hit)
{
    openUrl(hit.url());
    markRead(story.itemIDs);
}

void AppModel::openTopSlot(const TopSlot &slot)
{
    if (!slot.url.isEmpty())
        openUrl(slot.url);
}
