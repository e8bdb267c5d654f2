#include "Browser.h"
#include "ModelTesting.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

namespace {

// Records what the panel hands the desktop to open, in place of a browser.
class Opened : public QObject
{
    Q_OBJECT

public:
    Opened()
    {
        for (const char *scheme : {"http", "https", "file", "mailto", "javascript", "ftp", "data"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~Opened() override
    {
        for (const char *scheme : {"http", "https", "file", "mailto", "javascript", "ftp", "data"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

class BrowserTest : public ModelTest
{
protected:
    bool isRead(qint64 itemId)
    {
        for (const Company &company : model().companies()) {
            for (const Story &story : company.stories) {
                if (story.itemIDs.contains(itemId))
                    return story.isRead;
            }
        }
        ADD_FAILURE() << "item " << itemId << " is not shown";
        return false;
    }

    Opened opened;
};

} // namespace

// Stored addresses come from feeds: only web addresses reach the browser,
// never a local file or another program's scheme.
TEST_F(BrowserTest, OnlyWebAddressesOpen)
{
    const struct {
        const char *url;
        bool opens;
    } cases[] = {
        {"https://reuters.com/a", true},
        {"http://reuters.com/b", true},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.com", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"data:text/html,<b>x</b>", false},
        {"", false},
    };
    for (const auto &c : cases) {
        opened.urls.clear();
        EXPECT_EQ(Browser::openUrl(QUrl(QString::fromLatin1(c.url))), c.opens) << c.url;
        EXPECT_EQ(opened.urls, c.opens ? QList<QUrl>{QUrl(QString::fromLatin1(c.url))} : QList<QUrl>{}) << c.url;
    }
}

// A story's hit opens that hit and marks the whole story read; a top slot
// opens its lead and marks nothing.
TEST_F(BrowserTest, HitsAndTopSlotsOpenTheirAddresses)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 first = addItem(acme, "Acme recalls every widget", "reuters.com", 10, Severity::high);
    const qint64 second = addItem(acme, "Acme recalls every widget", "apnews.com", 12, Severity::high);
    const Story story = company("Acme")->stories.constFirst();
    ASSERT_EQ(story.itemIDs.size(), 2);

    Browser browser(model());
    const TopSlot lead = model().topSlots().constFirst();
    Browser::openTopSlot(lead);
    EXPECT_EQ(opened.urls, QList<QUrl>{lead.url});
    settle();
    EXPECT_FALSE(isRead(first));

    opened.urls.clear();
    const SourceHit hit = story.sources.constLast();
    browser.openSourceHit(story, hit);
    EXPECT_EQ(opened.urls, QList<QUrl>{hit.url()});
    settle();
    EXPECT_TRUE(isRead(first));
    EXPECT_TRUE(isRead(second));
}

#include "BrowserTest.moc"
