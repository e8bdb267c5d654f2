// The demonstration switches that open the panel on a prepared screen.

#include "Navigation.h"

#include "AppModel.h"
#include "DemoSwitches.h"

#include <functional>

namespace {

bool on(const char *name)
{
    return DemoSwitches::isOn(QString::fromLatin1(name));
}

// The story to open for a demonstration: the first of the company's
// stories that more than one outlet carried, else its first story.
const Story *storyToExpand(const Company &company)
{
    for (const Story &story : company.stories) {
        if (story.sources.size() > 1)
            return &story;
    }
    return company.stories.isEmpty() ? nullptr : &company.stories.first();
}

}

// Each switch that opens screens acts only on an empty stack and they are
// tried in a fixed order, so the first one that is on wins. They all use
// the model's first company and do nothing while there is none.
void Navigation::applyDemoFlags()
{
    if (!m_appModel || m_appModel->companies().isEmpty())
        return;
    const Company &first = m_appModel->companies().first();
    const qint64 id = first.id;

    std::optional<qint64> firstFeed;
    for (const SourceRecord &feed : m_appModel->feeds()) {
        if (feed.companyId == id && feed.id) {
            firstFeed = feed.id;
            break;
        }
    }

    using Open = std::function<QList<Entry>()>;
    const QList<std::pair<const char *, Open>> openers{
        {"PELMOR_DEMO_DRILLED", [&] { return QList<Entry>{{Route::company, id}}; }},
        {"PELMOR_DEMO_SOURCES", [&] { return QList<Entry>{{Route::sources, 0}}; }},
        {"PELMOR_DEMO_ADD_SOURCE", [&] { return QList<Entry>{{Route::sources, 0}, {Route::addSource, 0}}; }},
        {"PELMOR_DEMO_DISPLAYED", [&] { return QList<Entry>{{Route::displayed, 0}}; }},
        {"PELMOR_DEMO_FAILING", [&] { return QList<Entry>{{Route::failing, 0}}; }},
        {"PELMOR_DEMO_SETTINGS", [&] { return QList<Entry>{{Route::settings, 0}}; }},
        {"PELMOR_DEMO_EDIT", [&] { return QList<Entry>{{Route::company, id}, {Route::editCompany, id}}; }},
        {"PELMOR_DEMO_FEEDS", [&] { return QList<Entry>{{Route::company, id}, {Route::feeds, id}}; }},
        {"PELMOR_DEMO_EDIT_FEED",
         [&] {
             if (!firstFeed)
                 return QList<Entry>();
             return QList<Entry>{{Route::company, id}, {Route::feeds, id}, {Route::editFeed, *firstFeed}};
         }},
        {"PELMOR_DEMO_ADD_COMPANY", [&] { return QList<Entry>{{Route::addCompany, 0}}; }},
    };
    for (const auto &[name, open] : openers) {
        if (m_stack.isEmpty() && on(name))
            setStack(open());
    }

    const bool expanded = on("PELMOR_DEMO_EXPANDED");
    if (expanded && m_expandedCompanies.isEmpty())
        toggleCompanyExpanded(id);
    if ((expanded || on("PELMOR_DEMO_DRILLED")) && m_expandedStories.isEmpty()) {
        if (const Story *story = storyToExpand(first))
            setStoryExpanded(story->id, true);
    }
}
