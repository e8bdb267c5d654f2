#pragma once

#include "ModelParts.h"
#include "LinkKind.h"
#include "Scanner.h"
#include "SecretStore.h"
#include "Store.h"

#include <QHash>
#include <QObject>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

// The model the QML tests draw: a fresh database in a temporary directory,
// with settings beside it, filled by the tests through the store. Items are
// dated relative to the real clock, as the model reads it.
class PanelFixture : public QObject
{
    Q_OBJECT

public:
    PanelFixture();
    ~PanelFixture() override;

    [[nodiscard]] ModelParts &parts() { return *m_parts; }
    [[nodiscard]] AppModel &model() { return m_parts->model; }

    // Removes every company with everything under it, and reloads.
    Q_INVOKABLE void clear();
    // A company named `name` at `domain`, by default "<name in lower case>.example";
    // returns its id.
    Q_INVOKABLE qint64 addCompany(const QString &name, const QString &domain = {});
    // A feed of the company; returns its id.
    Q_INVOKABLE qint64 addFeed(qint64 companyId, const QString &url);
    // An item of the company's first feed, from `publisher` (an outlet the
    // catalog shows, such as reuters.com), `minutesAgo` old; items with the
    // same title close in time make one story. Returns the item's id.
    Q_INVOKABLE qint64 addItem(qint64 companyId, const QString &title, const QString &publisher, int minutesAgo,
                               const QString &severity = QStringLiteral("routine"));
    // Records a failed fetch of the feed, for that reason.
    Q_INVOKABLE void failFeed(qint64 feedId, const QString &error = QStringLiteral("HTTP 500"));
    Q_INVOKABLE void addLink(qint64 companyId, LinkKinds::LinkKind kind, const QString &url);
    // A feed of the company that needs access, with its secret kept; returns its id.
    Q_INVOKABLE qint64 addFeedWithSecret(qint64 companyId, const QString &url, SourceAuths::SourceAuth auth,
                                         const QString &name, const QString &secret);
    // The feed's secret as the secret store keeps it, "name|secret"; empty
    // text when it keeps none.
    Q_INVOKABLE QString keptSecret(qint64 feedId);
    Q_INVOKABLE void reload();
    // Whether what actions asked of the model so far is published: the
    // reloads and marks the model builds off the main thread.
    Q_INVOKABLE bool isSettled() const { return m_parts->model.isSettled(); }
    // SQL of the test's own, for rows no store operation writes.
    Q_INVOKABLE void execute(const QString &sql);
    // The first column of each row the query gives, one row a line: what a
    // test compares before and after an action to see the database unchanged.
    Q_INVOKABLE QString queryText(const QString &sql);
    // Sets an environment variable for the switches read after it; an
    // empty value removes it.
    Q_INVOKABLE void setEnvironment(const QString &name, const QString &value);
    // Requests the panel's engine refused so far (it fetches nothing itself).
    Q_INVOKABLE int refusedRequests() const;
    // Puts the catalog of `language` ("de") above the English one for what
    // is made from now on, until the next call or the end of the test file;
    // "en" leaves English alone. False when there is no such catalog.
    Q_INVOKABLE bool speak(const QString &language);

private:
    QTemporaryDir m_directory;
    std::unique_ptr<Store> m_store;
    // The tests' own entries, should a test ever run on a desktop's store.
    SecretStore m_secrets{QStringLiteral("pelmor-tests")};
    std::unique_ptr<Scanner> m_scanner;
    std::unique_ptr<ModelParts> m_parts;
    QHash<qint64, qint64> m_firstFeeds;
    std::unique_ptr<QTranslator> m_language;
    int m_itemNumber = 0;
};
