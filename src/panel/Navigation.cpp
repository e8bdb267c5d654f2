/*
 * Keeps the panel's screen stack and its per-session view state for QML. Every stack change goes
 * through setStack(), which ignores an equal stack, emits stackChanged and recomputes the drilled
 * company and route availability from the attached AppModel. That recomputation also runs whenever
 * the model's companies or feeds change, so a screen whose company or feed was deleted is flagged
 * unavailable. A single-shot timer closes the failing-feeds view after the pointer leaves, unless
 * hoverFailing() cancels it first.
 */
#include "Navigation.h"

#include "AppModel.h"

#include <algorithm>

namespace {

using Route = Navigation::Route;

// Routes that go on top of the current screen rather than replace the stack.
bool stacksOnTop(Route route)
{
    switch (route) {
    case Route::feeds:
    case Route::addFeed:
    case Route::editFeed:
    case Route::editCompany:
    case Route::addSource:
        return true;
    // company, companies, addCompany, sources, displayed, settings and failing fall here, so
    // toggle() makes them the whole stack.
    default:
        return false;
    }
}

}

Navigation::Navigation(QObject *parent)
    : QObject(parent)
{
    m_failingClose.setSingleShot(true);
    // 350 ms is the default; setFailingCloseDelay() changes it. Single-shot means one close per
    // scheduleFailingClose().
    m_failingClose.setInterval(350);
    connect(&m_failingClose, &QTimer::timeout, this, [this] {
        // The timer is already inactive on timeout, so failingClosePending has just turned false.
        Q_EMIT failingClosePendingChanged();
        // The stack is cleared only if the failing view is still on top; a route picked in the
        // meantime is left alone.
        if (route() == Route::failing)
            setStack({});
    });
}

void Navigation::setAppModel(AppModel *model)
{
    if (model == m_appModel)
        return;
    // Drops every connection from the old model to this object, so its changes no longer trigger
    // updateDrilled().
    if (m_appModel)
        disconnect(m_appModel, nullptr, this, nullptr);
    m_appModel = model;
    if (m_appModel) {
        connect(m_appModel, &AppModel::companiesChanged, this, &Navigation::updateDrilled);
        connect(m_appModel, &AppModel::feedsChanged, this, &Navigation::updateDrilled);
    }
    Q_EMIT appModelChanged();
    // Recomputed at once because the new model may hold different companies and feeds.
    updateDrilled();
}

Navigation::Route Navigation::route() const
{
    return m_stack.isEmpty() ? Route::companies : m_stack.last().route;
}

qint64 Navigation::routeId() const
{
    return m_stack.isEmpty() ? 0 : m_stack.last().id;
}

QString Navigation::routeKey() const
{
    return key(route(), routeId());
}

QStringList Navigation::keys() const
{
    QStringList keys;
    for (const Entry &entry : m_stack)
        keys.append(key(entry.route, entry.id));
    return keys;
}

QString Navigation::key(Route route, qint64 id)
{
    // The id is formatted for every route but only id-carrying routes use it. Note that
    // key(editCompany, 3) gives "edit-3".
    const QString number = QString::number(id);
    switch (route) {
    case Route::company:
        return QStringLiteral("company-") + number;
    case Route::feeds:
        return QStringLiteral("feeds-") + number;
    case Route::addFeed:
        return QStringLiteral("addFeed-") + number;
    case Route::editFeed:
        return QStringLiteral("editFeed-") + number;
    case Route::editCompany:
        return QStringLiteral("edit-") + number;
    case Route::companies:
        return QStringLiteral("companies");
    case Route::addCompany:
        return QStringLiteral("addCompany");
    case Route::sources:
        return QStringLiteral("sources");
    case Route::addSource:
        return QStringLiteral("addSource");
    case Route::displayed:
        return QStringLiteral("displayed");
    case Route::settings:
        return QStringLiteral("settings");
    case Route::failing:
        return QStringLiteral("failing");
    }
    return {};
}

void Navigation::setSort(SortMode mode)
{
    if (mode == m_sort)
        return;
    m_sort = mode;
    Q_EMIT sortChanged();
}

void Navigation::setDetailSort(SortMode mode)
{
    if (mode == m_detailSort)
        return;
    m_detailSort = mode;
    Q_EMIT detailSortChanged();
}

QVariantList Navigation::expandedCompanies() const
{
    QVariantList ids;
    for (qint64 id : m_expandedCompanies)
        ids.append(id);
    return ids;
}

QStringList Navigation::expandedStories() const
{
    return {m_expandedStories.cbegin(), m_expandedStories.cend()};
}

void Navigation::setFailingCloseDelay(int milliseconds)
{
    if (milliseconds == m_failingClose.interval())
        return;
    m_failingClose.setInterval(milliseconds);
    Q_EMIT failingCloseDelayChanged();
}

void Navigation::toggle(Route route, qint64 id)
{
    // companies always carries id 0, matching the empty stack's routeId. For example,
    // toggle(companies, 5) on the list pops, which does nothing on an empty stack.
    const Entry entry{route, route == Route::companies ? 0 : id};
    if (route == this->route() && entry.id == routeId()) {
        pop();
        return;
    }
    // For example, on [company-12], toggle(feeds, 12) gives [company-12, feeds-12].
    // toggle(settings) gives [settings] alone.
    if (stacksOnTop(route))
        push(route, id);
    else
        setStack({entry});
}

void Navigation::push(Route route, qint64 id)
{
    QList<Entry> stack = m_stack;
    stack.append({route, id});
    setStack(stack);
}

void Navigation::pop()
{
    if (m_stack.isEmpty())
        return;
    // Popping the last entry leaves an empty stack, which shows the company list.
    setStack(m_stack.first(m_stack.size() - 1));
}

void Navigation::backToCompanies()
{
    if (!m_stack.isEmpty())
        setStack({});
}

void Navigation::openCompany(qint64 companyId)
{
    // Set before toggle(), so the sort resets even when toggle() pops an already open company.
    setDetailSort(SortMode::newest);
    toggle(Route::company, companyId);
}

void Navigation::showFailing()
{
    // Replaces the whole stack, so closing the view returns to the company list, not to the
    // screens it covered.
    setStack({{Route::failing, 0}});
}

void Navigation::hoverFailing(bool isInside)
{
    if (!isInside) {
        scheduleFailingClose();
        return;
    }
    // Cancelled first so that a close pending from leaving the footer count does not fire on the
    // view just entered.
    cancelFailingClose();
    if (route() != Route::failing)
        showFailing();
}

void Navigation::scheduleFailingClose()
{
    // start() restarts a running timer, so each leave gets the full delay.
    m_failingClose.start();
    Q_EMIT failingClosePendingChanged();
}

void Navigation::cancelFailingClose()
{
    if (!m_failingClose.isActive())
        return;
    m_failingClose.stop();
    Q_EMIT failingClosePendingChanged();
}

void Navigation::toggleCompanyExpanded(qint64 companyId)
{
    // remove() reports whether the id was present, so one call opens a closed company or closes an
    // open one.
    if (!m_expandedCompanies.remove(companyId))
        m_expandedCompanies.insert(companyId);
    Q_EMIT expandedCompaniesChanged();
}

void Navigation::setStoryExpanded(const QString &storyId, bool expanded)
{
    if (m_expandedStories.contains(storyId) == expanded)
        return;
    if (expanded)
        m_expandedStories.insert(storyId);
    else
        m_expandedStories.remove(storyId);
    Q_EMIT expandedStoriesChanged();
}

void Navigation::setStack(QList<Entry> stack)
{
    // Entry's defaulted == compares route and id, so reopening the same screens emits nothing.
    if (stack == m_stack)
        return;
    m_stack = std::move(stack);
    Q_EMIT stackChanged();
    updateDrilled();
}

bool Navigation::hasCompany(qint64 id) const
{
    // Without a model, no company exists and every id-carrying route is unavailable.
    return m_appModel && std::ranges::find(m_appModel->companies(), id, &Company::id) != m_appModel->companies().end();
}

void Navigation::updateDrilled()
{
    qint64 drilled = 0;
    bool available = true;
    switch (route()) {
    case Route::company:
    case Route::feeds:
    case Route::addFeed:
    case Route::editCompany:
        available = hasCompany(routeId());
        drilled = available ? routeId() : 0;
        break;
    case Route::editFeed: {
        // An editFeed id is a feed's. A found feed whose company is gone stays available with
        // drilled 0.
        available = false;
        const QList<SourceRecord> feeds = m_appModel ? m_appModel->feeds() : QList<SourceRecord>();
        for (const SourceRecord &feed : feeds) {
            if (feed.id == routeId()) {
                available = true;
                drilled = hasCompany(feed.companyId) ? feed.companyId : 0;
                break;
            }
        }
        break;
    }
    default:
        break;
    }

    // Computed before assignment, so drilledChanged fires only when either value actually changed.
    const bool changed = drilled != m_drilledId || available != m_routeAvailable;
    m_drilledId = drilled;
    m_routeAvailable = available;
    if (changed)
        Q_EMIT drilledChanged();
}
