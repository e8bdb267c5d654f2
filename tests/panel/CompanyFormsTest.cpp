// What the company forms write and how their link entries change.
#include "CompanyForms.h"
#include "LinkEntries.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(CompanyForms, DomainsMustBeFullOnesAndOnlyTypedOnesGetANote)
{
    const struct {
        const char *typed;
        bool valid;
    } cases[] = {
        {"acme.com", true},
        {"https://www.acme.com/about", true},
        {"a.io", true},
        {"", false},
        {"acme", false},
        {"a.b", false},
        {".acme.com", false},
        {"acme.com.", false},
        {"acme .com", false},
        {"www.", false},
        // Judged as they will be stored: normalised first.
        {"https://www.a.b/x", false},
        {"www.ab", false},
        {" acme.com ", true},
        {"ACME.COM/news", true},
    };
    for (const auto &each : cases) {
        const QString typed = QString::fromUtf8(each.typed);
        EXPECT_EQ(CompanyForms::isValidDomain(typed), each.valid) << each.typed;
        // domainNote is empty for a valid domain and also for an empty field, so nothing typed yet
        // shows no hint; every other invalid entry gets one.
        EXPECT_EQ(CompanyForms::domainNote(typed, {}).isEmpty(), each.valid || typed.isEmpty()) << each.typed;
    }
    // The hint outlasts a discovery of an earlier, full domain.
    EXPECT_EQ(CompanyForms::domainNote("acme.com", "Found 2 feeds and 1 link."), "Found 2 feeds and 1 link.");
    // Given a discovery summary, a valid domain keeps that summary, while an invalid one replaces
    // it with the full-domain hint.
    EXPECT_EQ(CompanyForms::domainNote("acme", "Found 2 feeds and 1 link."), "Needs a full domain, such as example.com");
}

TEST(CompanyForms, RefusalsSayWhy)
{
    // Success gives an empty note; each refusal gets a sentence of its own, and notADomain reuses
    // the domain hint's wording.
    EXPECT_EQ(CompanyForms::refusalNote(AddOutcome::added), "");
    EXPECT_EQ(CompanyForms::refusalNote(AddOutcome::notADomain), "Needs a full domain, such as example.com");
    EXPECT_EQ(CompanyForms::refusalNote(AddOutcome::notStored),
              "Could not be stored: the database refused it. Nothing was added.");
}

// One feed with no links counts as finding nothing: zero or one feed with zero links give the same
// sentence, while two feeds and zero links are counted.
TEST(CompanyForms, DiscoverySummaries)
{
    const struct {
        int feeds;
        int links;
        const char *summary;
    } cases[] = {
        {0, 0, "Found nothing but a news search — the site declares no feeds."},
        {1, 0, "Found nothing but a news search — the site declares no feeds."},
        {1, 1, "Found 1 feed and 1 link."},
        {2, 0, "Found 2 feeds and 0 links."},
        {2, 1, "Found 2 feeds and 1 link."},
        {3, 5, "Found 3 feeds and 5 links."},
    };
    for (const auto &each : cases)
        EXPECT_EQ(CompanyForms::discoverySummary(each.feeds, each.links), QString::fromUtf8(each.summary))
            << each.feeds << " " << each.links;
}

// Each noun follows its count: exactly 1 takes the singular, while 0 and every larger count take
// the plural, as in 0 feeds and 250 stored items.
TEST(CompanyForms, RemovalWarningCountsWhatGoesWithTheCompany)
{
    const struct {
        int feeds;
        int items;
        const char *warning;
    } cases[] = {
        {1, 1, "Remove Acme, its 1 feed and 1 stored item?"},
        {0, 0, "Remove Acme, its 0 feeds and 0 stored items?"},
        {3, 1, "Remove Acme, its 3 feeds and 1 stored item?"},
        {1, 250, "Remove Acme, its 1 feed and 250 stored items?"},
    };
    for (const auto &each : cases)
        EXPECT_EQ(CompanyForms::removalWarning("Acme", each.feeds, each.items), QString::fromUtf8(each.warning));
}

// Flattens drafts to kind|label|url strings, so whole lists compare in one assertion and a failure
// shows each entry as text.
QStringList described(const QList<LinkDraft> &drafts)
{
    QStringList entries;
    for (const LinkDraft &draft : drafts)
        entries.append(LinkKinds::toText(draft.kind) + u'|' + draft.label + u'|' + draft.url);
    return entries;
}

TEST(LinkEntries, StoredLinksFillTheStandardEntries)
{
    const QList<CompanyLink> stored{
        {.kind = "press", .url = "https://acme.com/press"},
        {.kind = "custom", .label = "Careers", .url = "https://acme.com/jobs"},
        {.kind = "blog", .label = "Engineering", .url = "https://acme.com/eng"},
        {.kind = "youtube", .url = "https://youtube.com/@acme"},
        {.kind = "tiktok", .url = "https://tiktok.com/@acme"},
    };
    // merged keeps the standard entries in their order and fills the first entry of a kind with a
    // stored unlabelled link. Other links are appended in stored order: the labelled blog stays
    // apart from the empty standard blog entry, youtube is added as its own kind, and tiktok comes
    // back as custom.
    EXPECT_EQ(described(LinkEntries::merged(stored)), QStringList({
                                                          "website||",
                                                          "press||https://acme.com/press",
                                                          "blog||",
                                                          "ir||",
                                                          "linkedin||",
                                                          "x||",
                                                          "facebook||",
                                                          "github||",
                                                          "custom|Careers|https://acme.com/jobs",
                                                          "blog|Engineering|https://acme.com/eng",
                                                          "youtube||https://youtube.com/@acme",
                                                          "custom||https://tiktok.com/@acme",
                                                      }));
    EXPECT_EQ(described(LinkEntries::merged({})), described(LinkEntries::standard()));
}

TEST(LinkEntries, SettingFillsTheFirstUnlabelledEntryOfTheKind)
{
    QList<LinkDraft> drafts = LinkEntries::standard();
    LinkEntries::set(drafts, LinkKind::press, "https://acme.com/press");
    LinkEntries::set(drafts, LinkKind::press, "https://acme.com/news");
    LinkEntries::set(drafts, LinkKind::youtube, "https://youtube.com/@acme");
    // Only youtube adds an entry. The second press call overwrites the standard press entry at
    // index 1, and a kind with no entry yet gets a new one at the end.
    EXPECT_EQ(drafts.size(), LinkEntries::standard().size() + 1);
    EXPECT_EQ(drafts[1].url, "https://acme.com/news");
    EXPECT_EQ(drafts.last().url, "https://youtube.com/@acme");

    // A labelled custom entry is never filled; a new one comes after it.
    drafts = LinkEntries::withLabel(LinkEntries::adding({}, LinkKind::custom), 0, "Careers");
    // The only custom entry carries a label, so set appends a new unlabelled custom entry after it
    // instead of filling it.
    LinkEntries::set(drafts, LinkKind::custom, "https://acme.com/jobs");
    EXPECT_EQ(described(drafts), QStringList({"custom|Careers|", "custom||https://acme.com/jobs"}));
}

TEST(LinkEntries, TitlesAndRemovableKinds)
{
    // title gives a kind's fixed name and ignores the label, except for custom, which shows its
    // label or falls back to Link.
    EXPECT_EQ(LinkEntries::title(LinkKind::ir, {}), "Investors");
    EXPECT_EQ(LinkEntries::title(LinkKind::custom, {}), "Link");
    EXPECT_EQ(LinkEntries::title(LinkKind::custom, "Careers"), "Careers");
    EXPECT_EQ(LinkEntries::title(LinkKind::press, "ignored"), "Press");
    EXPECT_TRUE(LinkEntries::isStandard(LinkKind::github));
    EXPECT_FALSE(LinkEntries::isStandard(LinkKind::instagram));
    EXPECT_FALSE(LinkEntries::isStandard(LinkKind::custom));

    const QList<LinkDraft> added = LinkEntries::adding(LinkEntries::standard(), LinkKind::instagram);
    // Removing the added entry by its id gives back exactly the standard list.
    EXPECT_EQ(described(LinkEntries::removing(added, added.last().id)), described(LinkEntries::standard()));
}

}
