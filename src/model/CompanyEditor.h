#pragma once

#include "AddOutcome.h"
#include "CompanyLink.h"
#include "CompanyRecord.h"
#include "Drafts.h"
#include "NotifyLevel.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QVariantList>

#include <optional>

class AppModel;
class ScanSchedule;
class SecretStore;
class Store;

// What the company forms do, by company id: add a company (stored at once,
// then filled by discovery and a scan in the background), edit it, give it
// a logo or take it away, remove it. Each writes through the store and asks
// the model for a reload; an edit that may change feeds scans the company.
// Store errors are ignored (the panel shows what the reload finds), but for
// adding, where the form stays open when nothing was stored.
class CompanyEditor : public QObject
{
    Q_OBJECT

public:
    CompanyEditor(Store &store, SecretStore &secrets, AppModel &model, ScanSchedule &schedule,
                  QObject *parent = nullptr);

    // Drafts for the forms, as QML cannot construct them. The links as QML
    // holds them: a list of link drafts, as values.
    Q_INVOKABLE LinkDraft linkDraft(LinkKinds::LinkKind kind, const QString &label = {},
                                    const QString &url = {}) const;
    Q_INVOKABLE CompanyDraft companyDraft(const QString &domain, const QString &name = {},
                                          const QString &aliases = {}, const QVariantList &links = {}) const;

    // Read from the store when asked, for the forms: the company's aliases,
    // its notify level (high when it cannot be read), its stored links as
    // they are and as link cards show them, and its stored items. A failed
    // read gives nothing, and 0 items.
    Q_INVOKABLE QString aliasesFor(qint64 companyId);
    Q_INVOKABLE NotifyLevels::NotifyLevel notifyLevelFor(qint64 companyId);
    Q_INVOKABLE QList<CompanyLink> linksFor(qint64 companyId);
    Q_INVOKABLE QList<CompanyLink> linkCardsFor(qint64 companyId);
    Q_INVOKABLE int itemCount(qint64 companyId);

    // The company is stored before this returns; its feeds are looked for
    // and read in the background.
    Q_INVOKABLE AddOutcomes::AddOutcome addCompany(const CompanyDraft &draft);
    // An empty name keeps the stored one.
    Q_INVOKABLE void updateCompany(qint64 companyId, const QString &name, const QString &aliases,
                                   const QColor &tint, const QList<LinkDraft> &links);
    // Stores image bytes as the company's logo, decoded off this thread;
    // logoImageTaken follows, adopted false (and nothing changed) for bytes
    // that are no usable image.
    Q_INVOKABLE void adoptLogoImage(const QByteArray &data, qint64 companyId);
    // The company goes back to its letter tile; the file stays.
    Q_INVOKABLE void removeLogo(qint64 companyId);
    // Deletes the company with everything under it, then its logo file and
    // its feeds' secrets.
    Q_INVOKABLE void removeCompany(qint64 companyId);
    // Stores a level; `other` stands for a stored text and is never written.
    Q_INVOKABLE void setNotifyLevel(qint64 companyId, NotifyLevels::NotifyLevel level);

Q_SIGNALS:
    void logoImageTaken(qint64 companyId, bool adopted);

private:
    std::optional<CompanyRecord> record(qint64 companyId);
    void apply(const QList<LinkDraft> &drafts, qint64 companyId);
    QCoro::Task<> populate(CompanyDraft draft, CompanyRecord company, QString guessedName);
    QCoro::Task<> takeLogoImage(QByteArray data, qint64 companyId, QString domain);

    Store &m_store;
    SecretStore &m_secrets;
    AppModel &m_model;
    ScanSchedule &m_schedule;
};
