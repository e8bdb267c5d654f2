/*
 * Sets up a model over a TemporaryStore, with user-scope settings moved into a temporary
 * directory, and gives QML tests three writes: a company, an item and raw SQL. The store's clock
 * is fixed to the real time once, at construction, and every item's dates come from it.
 */
#include "QmlTestDatabase.h"

#include "Database.h"

#include <QSettings>

// m_scanner can use m_database because m_database is declared first; the model is made last, after
// the settings path is set.
QmlTestDatabase::QmlTestDatabase()
    : m_scanner(*m_database.store)
{
    // Dates relative to the real clock, as the model reads it; settings in
    // the temporary directory before the model reads them.
    m_database.now = QDateTime::currentDateTimeUtc();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    m_model = std::make_unique<AppModel>(*m_database.store, m_scanner);
}

qint64 QmlTestDatabase::addCompany(const QString &name, const QString &domain)
{
    return *m_database.store->addCompany(name, domain, 0x1F7A6B, {}, 60, QStringLiteral("high")).id;
}

qint64 QmlTestDatabase::addItem(qint64 companyId, const QString &title, const QString &publisher, int minutesAgo)
{
    const QString feed = QStringLiteral("https://feeds.example/") + QString::number(companyId);
    // The loop keeps the last source whose URL matches the feed; 0 when none does.
    m_database.store->addSource(companyId, SourceKind::press, feed, {});
    qint64 sourceId = 0;
    for (const SourceRecord &source : m_database.store->sources(companyId)) {
        if (source.url == feed)
            sourceId = *source.id;
    }
    // The counter keeps URLs and cluster keys distinct between items, e.g. key1, key2.
    const QString number = QString::number(++m_itemNumber);
    QList<ItemRecord> items{{
        .sourceId = sourceId,
        .companyId = companyId,
        .url = QStringLiteral("https://") + publisher + QStringLiteral("/") + number,
        .title = title,
        .publishedAt = m_database.now.addSecs(-qint64(minutesAgo) * 60),
        .discoveredAt = m_database.now,
        .clusterKey = QStringLiteral("key") + number,
        .severity = QStringLiteral("routine"),
        .publisher = publisher,
    }};
    m_database.store->insert(items);
    return items.first().id.value_or(0);
}

void QmlTestDatabase::execute(const QString &sql)
{
    // A connection of its own on the store's file.
    Database(m_database.path()).execute(sql.toStdString());
}
