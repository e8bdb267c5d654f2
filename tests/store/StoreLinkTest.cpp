/*
 * Tests company links. setLink keeps one link per kind, or one per label for custom links; it
 * replaces the address in place and removes the link on an empty address. forDisplay orders links
 * for showing, and the link kind tables agree with one another. The StoreLinks fixture creates one
 * company, and stored() flattens its links, in display order, into kind|label|url strings.
 */
#include "TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

class StoreLinks : public testing::Test
{
protected:
    void SetUp() override { companyId = *t.store->addCompany("Acme", "acme.com", 0, {}, 60, "high").id; }

    QStringList stored()
    {
        QStringList result;
        for (const CompanyLink &link : forDisplay(t.store->links(companyId)))
            result.append(link.kind + "|" + link.label + "|" + link.url);
        return result;
    }

    TemporaryStore t;
    qint64 companyId = 0;
};

CompanyLink link(const QString &kind, const QString &label = {}, const QString &url = {})
{
    return {.kind = kind, .label = label, .url = url};
}

} // namespace

TEST_F(StoreLinks, SettingAgainReplacesTheAddressInPlace)
{
    t.store->setLink(companyId, LinkKind::website, {}, "https://acme.com");
    const qint64 id = *t.store->links(companyId).first().id;
    // Setting the same kind again updates the existing row, so its id stays the same.
    t.store->setLink(companyId, LinkKind::website, {}, "https://www.acme.com");
    const QList<CompanyLink> links = t.store->links(companyId);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().id, id);
    EXPECT_EQ(links.first().url, "https://www.acme.com");
}

TEST_F(StoreLinks, CustomLinksAreKeptPerLabelAndRemovedByEmptyAddress)
{
    t.store->setLink(companyId, LinkKind::custom, "Careers", "https://acme.com/jobs");
    t.store->setLink(companyId, LinkKind::custom, "Status", "https://status.acme.com");
    // An address of only whitespace does not count as empty and is stored unchanged.
    t.store->setLink(companyId, LinkKind::x, {}, " \n");
    EXPECT_EQ(stored(), QStringList({"x|| \n", "custom|Careers|https://acme.com/jobs",
                                     "custom|Status|https://status.acme.com"}))
        << "addresses are stored as given";

    // An empty address removes the link with that kind and label; for github, which has no stored
    // link, it does nothing.
    t.store->setLink(companyId, LinkKind::custom, "Careers", {});
    t.store->setLink(companyId, LinkKind::github, {}, {});
    EXPECT_EQ(stored(), QStringList({"x|| \n", "custom|Status|https://status.acme.com"}));
}

TEST(CompanyLinks, DisplayOrder)
{
    const QList<CompanyLink> links{link("x", {}, "1"),      link("website", {}, "2"), link("custom", "Jobs", "3"),
                                   link("website", {}, "4"), link("press", {}, "5"),  link("myspace", {}, "6"),
                                   link("custom", {}, "7")};
    QStringList shown;
    for (const CompanyLink &each : forDisplay(links))
        shown.append(each.url + ":" + each.kind + ":" + each.label);
    // website, press and x come first in that order, then the custom and unknown kinds in their
    // given order; of the two website links only the first is kept.
    EXPECT_EQ(shown, QStringList({"2:website:", "5:press:", "1:x:", "3:custom:Jobs", "6:myspace:", "7:custom:"}));
}

TEST(CompanyLinks, KindTables)
{
    EXPECT_EQ(mark(LinkKind::custom), "·");
    for (const LinkKind kind : allLinkKinds) {
        // A kind has hosts exactly when it is in the discoverable list, and every kind comes back
        // from its own text.
        const bool discoverable = std::ranges::find(LinkKinds::discoverable, kind) != LinkKinds::discoverable.end();
        EXPECT_EQ(!hosts(kind).isEmpty(), discoverable) << toText(kind).toStdString();
        EXPECT_EQ(linkKindFromText(toText(kind)), kind);
    }
}
