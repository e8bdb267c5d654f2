// The add form's look at a site, against the loopback fixture sites.
#include "DiscoveryPreview.h"
#include "FixtureSites.h"
#include "LinkEntries.h"
#include "ModelTesting.h"

#include <QSignalSpy>

namespace {

class DiscoveryPreviewTest : public ModelTest
{
protected:
    struct Found {
        QString name;
        QString summary;
    };

    // Runs a preview of the typed domain to its end.
    Found preview(DiscoveryPreview &preview, const QString &domain)
    {
        QSignalSpy finished(&preview, &DiscoveryPreview::finished);
        preview.start(domain, {});
        EXPECT_TRUE(preview.running());
        EXPECT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_FALSE(preview.running());
        if (finished.isEmpty())
            return {};
        return {finished.first().at(0).toString(), finished.first().at(1).toString()};
    }

    static QString url(const QList<LinkDraft> &drafts, LinkKind kind)
    {
        const auto draft = std::ranges::find(drafts, kind, &LinkDraft::kind);
        return draft == drafts.end() ? QString() : draft->url;
    }
};

TEST_F(DiscoveryPreviewTest, FillsInWhatTheSiteDeclares)
{
    FixtureSites::serveNewsroomSite(server);
    DiscoveryPreview discovery;
    const Found found = preview(discovery, "https://www.acme.example/");
    EXPECT_EQ(found.name, "Acme Robotics");
    EXPECT_TRUE(found.summary.startsWith("Found ")) << found.summary.toStdString();
    EXPECT_TRUE(found.summary.endsWith(" links.")) << found.summary.toStdString();

    QList<LinkDraft> drafts = LinkEntries::standard();
    drafts[0].url = "https://typed.example/";
    drafts = discovery.filled(drafts);
    EXPECT_EQ(url(drafts, LinkKind::linkedin), "https://www.linkedin.com/company/acme-robotics");
    // Found links go into the unlabelled entries, replacing what they held.
    EXPECT_NE(url(drafts, LinkKind::website), "https://typed.example/");
    EXPECT_EQ(std::ranges::count(drafts, LinkKind::website, &LinkDraft::kind), 1);
}

TEST_F(DiscoveryPreviewTest, AnUnreachableSiteStillHasItsNewsSearchAndWebsite)
{
    DiscoveryPreview discovery;
    const Found found = preview(discovery, "nothing.example");
    EXPECT_EQ(found.name, "Nothing");
    EXPECT_EQ(found.summary, "Found 1 feed and 1 link.");
    const QList<LinkDraft> drafts = discovery.filled(LinkEntries::standard());
    EXPECT_EQ(drafts.size(), LinkEntries::standard().size());
    EXPECT_EQ(url(drafts, LinkKind::website), "https://nothing.example");
}

TEST_F(DiscoveryPreviewTest, ACancelledPreviewDropsItsResult)
{
    FixtureSites::serveNewsroomSite(server);
    DiscoveryPreview whole;
    EXPECT_EQ(preview(whole, "acme.example").name, "Acme Robotics");
    const qsizetype oneRun = server.requests().size();

    // The form closes while its look at the site runs: the run goes on to its
    // end and then finds nothing to hand its result to.
    auto cancelled = std::make_unique<DiscoveryPreview>();
    cancelled->start("acme.example", {});
    cancelled.reset();
    EXPECT_TRUE(waitUntil([&] { return server.requests().size() == 2 * oneRun; }));

    // Its last answers are taken in while the next look runs.
    DiscoveryPreview later;
    EXPECT_EQ(preview(later, "acme.example").name, "Acme Robotics");
}

}
