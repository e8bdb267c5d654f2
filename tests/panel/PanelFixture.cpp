/*
 * Builds the store, scanner and model that the QML tests draw, over a database and settings file
 * inside a temporary directory, and gives the tests helpers that write companies, feeds, items,
 * links and secrets through the store. The constructor points PELMOR_DB and the user-scope
 * settings path at that directory before making the store, so both are in place before anything
 * reads them. The store feeds the scanner, and both feed ModelParts, which holds the model and its
 * schedule. Each item goes to the first feed recorded for its company in m_firstFeeds, a feed that
 * addItem creates on demand. Helpers write without reloading the model, except clear(), which
 * calls reload().
 */
#include "PanelFixture.h"

#include "ConnectTo.h"
#include "Database.h"
#include "PanelEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStringList>

PanelFixture::PanelFixture()
{
    // execute() and queryText() open this same file name to reach the database without the store,
    // so the names must stay equal.
    const QString database = m_directory.filePath(QStringLiteral("pelmor.sqlite"));
    qputenv("PELMOR_DB", database.toUtf8());
    // Cleared so that a value from the environment the tests run in doesn't reach the code that
    // reads it.
    qunsetenv("PELMOR_DEMO_POPULATING");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_directory.filePath(QStringLiteral("settings")));
    // The scans that actions start reach no one: every host is a closed
    // local port, so they fail at once and touch only the feeds' records.
    ConnectTo::setCurrent(ConnectTo::parse(u"*=127.0.0.1:9"));
    // The order matters: the scanner takes the store and the secrets, and ModelParts takes the
    // store and the scanner.
    m_store = std::make_unique<Store>(database);
    m_scanner = std::make_unique<Scanner>(*m_store, m_secrets);
    m_parts = std::make_unique<ModelParts>(*m_store, *m_scanner);
}

PanelFixture::~PanelFixture()
{
    // A scan still running would come back to a scanner that is gone.
    QElapsedTimer waited;
    waited.start();
    // Gives up after 30 seconds, handing events out in slices of up to 20 ms so a running scan can
    // finish; after that the members are destroyed regardless.
    while (m_parts->schedule.isScanning() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void PanelFixture::clear()
{
    // A company without a stored id is removed under id 0 together with its domain.
    for (const CompanyRecord &company : m_store->companies())
        m_store->removeCompany(company.id.value_or(0), company.domain);
    // The remembered first feeds go too, because their rows left with the companies; the next
    // addItem for a company makes a new feed.
    m_firstFeeds.clear();
    reload();
}

qint64 PanelFixture::addCompany(const QString &name, const QString &domain)
{
    // Example: name "Acme Corp" with no domain is stored at "acmecorp.example".
    const QString stored
        = domain.isEmpty() ? QString(name).remove(u' ').toLower() + QStringLiteral(".example") : domain;
    return m_store->addCompany(name, stored, 0x1F7A6B, {}, 60, QStringLiteral("high")).id.value_or(0);
}

qint64 PanelFixture::addFeed(qint64 companyId, const QString &url)
{
    // The new feed's id is found afterwards by looking its URL up among the company's sources; 0
    // comes back when no source has that URL.
    m_store->addSource(companyId, SourceKind::press, url, {});
    for (const SourceRecord &source : m_store->sources(companyId)) {
        if (source.url == url) {
            // Only the first feed added for a company becomes the one addItem uses; later feeds
            // don't replace it.
            if (!m_firstFeeds.contains(companyId))
                m_firstFeeds.insert(companyId, source.storedId());
            return source.storedId();
        }
    }
    return 0;
}

qint64 PanelFixture::addItem(qint64 companyId, const QString &title, const QString &publisher, int minutesAgo,
                             const QString &severity)
{
    if (!m_firstFeeds.contains(companyId))
        addFeed(companyId, QStringLiteral("https://feeds.example/") + QString::number(companyId));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString number = QString::number(++m_itemNumber);
    QList<ItemRecord> items{{
        .sourceId = m_firstFeeds.value(companyId),
        .companyId = companyId,
        .url = QStringLiteral("https://") + publisher + QStringLiteral("/") + number,
        .title = title,
        .publishedAt = now.addSecs(-qint64(minutesAgo) * 60),
        .discoveredAt = now,
        .clusterKey = QStringLiteral("key") + number,
        .severity = severity,
        .publisher = publisher,
    }};
    m_store->insert(items);
    return items.first().id.value_or(0);
}

void PanelFixture::failFeed(qint64 feedId, const QString &error)
{
    m_store->recordFetch(feedId, std::nullopt, std::nullopt, error);
}

void PanelFixture::addLink(qint64 companyId, LinkKinds::LinkKind kind, const QString &url)
{
    m_store->setLink(companyId, kind, {}, url);
}

qint64 PanelFixture::addFeedWithSecret(qint64 companyId, const QString &url, SourceAuth auth, const QString &name,
                                      const QString &secret)
{
    // The feed is enabled only when its secret was written; on any other status the id still comes
    // back without the feed being enabled.
    const qint64 id = m_store->addSourceNeedingAccess(companyId, SourceKind::press, url, {}, auth).value_or(0);
    if (QCoro::waitFor(m_secrets.write(id, {name, secret})) == SecretStatus::done)
        m_store->setSourceEnabled(true, id);
    return id;
}

QString PanelFixture::keptSecret(qint64 feedId)
{
    const SecretRead kept = QCoro::waitFor(m_secrets.read(feedId));
    // Example: name "user" with secret "pw" gives "user|pw".
    return kept.status == SecretStatus::done ? kept.secret.name + u'|' + kept.secret.secret : QString();
}

void PanelFixture::reload()
{
    m_parts->model.reload();
}

void PanelFixture::setEnvironment(const QString &name, const QString &value)
{
    if (value.isEmpty())
        qunsetenv(name.toLocal8Bit().constData());
    else
        qputenv(name.toLocal8Bit().constData(), value.toUtf8());
}

bool PanelFixture::speak(const QString &language)
{
    // Deleting the previous translator takes it out of the application, so each call starts from
    // English alone.
    m_language.reset();
    if (language == u"en")
        return true;
    m_language = std::make_unique<QTranslator>();
    if (m_language->load(QStringLiteral(":/i18n/pelmor_") + language))
        return QCoreApplication::installTranslator(m_language.get());
    // When no catalog loads, no translator stays behind and the result is false.
    m_language.reset();
    return false;
}

void PanelFixture::execute(const QString &sql)
{
    // A separate connection on the fixture's file, bypassing the store.
    Database(m_directory.filePath(QStringLiteral("pelmor.sqlite"))).execute(sql.toStdString());
}

QString PanelFixture::queryText(const QString &sql)
{
    Database database(m_directory.filePath(QStringLiteral("pelmor.sqlite")));
    Statement statement = database.prepare(sql.toStdString());
    QStringList rows;
    // Only column 0 is read. Rows "a" and "b" give "a\nb", and no rows give empty text.
    while (statement.step())
        rows.append(statement.text(0));
    return rows.join(u'\n');
}

int PanelFixture::refusedRequests() const
{
    return PanelEngine::refusedRequests();
}
