#pragma once

#include "AppModel.h"
#include "Company.h"
#include "SortMode.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Where the panel is: a small stack of routes over the company list (an
// empty stack shows the list), the sort orders of the list and of a
// company's stories, and which companies and stories are open. All of it
// lives as long as the panel and is never kept.
class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *appModel READ appModel WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(Route route READ route NOTIFY stackChanged)
    // The payload of the current route: a company's or a feed's id, else 0.
    Q_PROPERTY(qint64 routeId READ routeId NOTIFY stackChanged)
    // The identity of the screen shown: a new key brings a new screen.
    Q_PROPERTY(QString routeKey READ routeKey NOTIFY stackChanged)
    // The keys of the stack, bottom first.
    Q_PROPERTY(QStringList keys READ keys NOTIFY stackChanged)
    // The id of the company the current route is about; 0 when none.
    Q_PROPERTY(bool isDrilled READ isDrilled NOTIFY drilledChanged)
    Q_PROPERTY(qint64 drilledId READ drilledId NOTIFY drilledChanged)
    // False while the route's company or feed is gone: its screen shows nothing.
    Q_PROPERTY(bool routeAvailable READ routeAvailable NOTIFY drilledChanged)
    Q_PROPERTY(SortModes::SortMode sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(SortModes::SortMode detailSort READ detailSort WRITE setDetailSort NOTIFY detailSortChanged)
    // Ids of the open companies (numbers) and of the stories whose source lines show.
    Q_PROPERTY(QVariantList expandedCompanies READ expandedCompanies NOTIFY expandedCompaniesChanged)
    Q_PROPERTY(QStringList expandedStories READ expandedStories NOTIFY expandedStoriesChanged)
    // How long the failing-feeds view stays after the pointer left, in ms.
    Q_PROPERTY(int failingCloseDelay READ failingCloseDelay WRITE setFailingCloseDelay NOTIFY failingCloseDelayChanged)
    Q_PROPERTY(bool failingClosePending READ failingClosePending NOTIFY failingClosePendingChanged)

public:
    // The screens; the first five carry an id (a company's, or for editFeed a feed's).
    enum class Route {
        company,
        feeds,
        addFeed,
        editFeed,
        editCompany,
        companies,
        addCompany,
        sources,
        addSource,
        displayed,
        settings,
        failing,
    };
    Q_ENUM(Route)

    explicit Navigation(QObject *parent = nullptr);

    [[nodiscard]] AppModel *appModel() const { return m_appModel; }
    void setAppModel(AppModel *model);

    [[nodiscard]] Route route() const;
    [[nodiscard]] qint64 routeId() const;
    [[nodiscard]] QString routeKey() const;
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] bool isDrilled() const { return m_drilledId != 0; }
    [[nodiscard]] qint64 drilledId() const { return m_drilledId; }
    [[nodiscard]] bool routeAvailable() const { return m_routeAvailable; }

    [[nodiscard]] SortMode sort() const { return m_sort; }
    void setSort(SortMode mode);
    [[nodiscard]] SortMode detailSort() const { return m_detailSort; }
    void setDetailSort(SortMode mode);
    [[nodiscard]] QVariantList expandedCompanies() const;
    [[nodiscard]] QStringList expandedStories() const;
    [[nodiscard]] int failingCloseDelay() const { return m_failingClose.interval(); }
    void setFailingCloseDelay(int milliseconds);
    [[nodiscard]] bool failingClosePending() const { return m_failingClose.isActive(); }

    // "company-12", "editFeed-4", "settings".
    Q_INVOKABLE static QString key(Route route, qint64 id = 0);

    // The current route again goes back; a company's feed screens, its edit
    // screen and the add-outlet form go on top; any other route starts
    // afresh from the list.
    Q_INVOKABLE void toggle(Route route, qint64 id = 0);
    Q_INVOKABLE void push(Route route, qint64 id = 0);
    Q_INVOKABLE void pop();
    Q_INVOKABLE void backToCompanies();
    // A company's stories, always newest first.
    Q_INVOKABLE void openCompany(qint64 companyId);
    Q_INVOKABLE void showFailing();
    // The pointer entering or leaving the footer's failing count or the
    // failing-feeds view: entering shows the view, leaving closes it after
    // failingCloseDelay unless the pointer comes back (into either).
    Q_INVOKABLE void hoverFailing(bool isInside);
    Q_INVOKABLE void scheduleFailingClose();

    Q_INVOKABLE void toggleCompanyExpanded(qint64 companyId);
    Q_INVOKABLE void setStoryExpanded(const QString &storyId, bool expanded);

    // The PELMOR_DEMO_ switches that open screens and rows, in their fixed
    // order; see Navigation.cpp.
    Q_INVOKABLE void applyDemoFlags();

Q_SIGNALS:
    void appModelChanged();
    void stackChanged();
    void drilledChanged();
    void sortChanged();
    void detailSortChanged();
    void expandedCompaniesChanged();
    void expandedStoriesChanged();
    void failingCloseDelayChanged();
    void failingClosePendingChanged();

private:
    struct Entry {
        Route route = Route::companies;
        qint64 id = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    void setStack(QList<Entry> stack);
    void cancelFailingClose();
    void updateDrilled();
    [[nodiscard]] bool hasCompany(qint64 id) const;

    QPointer<AppModel> m_appModel;
    QList<Entry> m_stack;
    qint64 m_drilledId = 0;
    bool m_routeAvailable = true;
    SortMode m_sort = SortMode::score;
    SortMode m_detailSort = SortMode::newest;
    QSet<qint64> m_expandedCompanies;
    QSet<QString> m_expandedStories;
    QTimer m_failingClose;
};
