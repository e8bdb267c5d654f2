#pragma once

#include "AppModel.h"
#include "Scanner.h"
#include "TemporaryStore.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The model the QML tests draw: each test file gets a fresh database in a
// temporary directory and settings of its own, and never scans. As the
// singleton TestDatabase (import PelmorTest) it lets a test store what the
// views should show, then call AppModel.reload().
class QmlTestDatabase : public QObject
{
    Q_OBJECT

public:
    QmlTestDatabase();

    [[nodiscard]] AppModel &model() { return *m_model; }

    Q_INVOKABLE qint64 addCompany(const QString &name, const QString &domain);
    // One item of the company from the publisher's domain, published
    // minutesAgo before now; returns its id.
    Q_INVOKABLE qint64 addItem(qint64 companyId, const QString &title, const QString &publisher, int minutesAgo);
    // SQL of the test's own, for rows no store operation writes.
    Q_INVOKABLE void execute(const QString &sql);

private:
    QTemporaryDir m_settings;
    TemporaryStore m_database;
    Scanner m_scanner;
    std::unique_ptr<AppModel> m_model;
    int m_itemNumber = 0;
};
