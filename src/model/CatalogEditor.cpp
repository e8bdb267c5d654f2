/*
 * Carries the outlets screen's writes to the store through write(), which lets a store failure
 * pass with only what ignoringErrors does and then asks the model for a reload. The on/off
 * switches also call switchCatalog on the model, so the matching rows flip before that reload
 * lands. Paywall marks, hand-added outlets and clearing learned ones show only after the reload.
 */
#include "CatalogEditor.h"

#include "AppModel.h"
#include "DomainName.h"
#include "Store.h"
#include "StoreFailures.h"

CatalogEditor::CatalogEditor(Store &store, AppModel &model, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_model(model)
{
}

template<typename Write>
void CatalogEditor::write(Write &&write)
{
    ignoringErrors(std::forward<Write>(write));
    m_model.requestReload();
}

void CatalogEditor::setCatalogEnabled(bool enabled, qint64 catalogId)
{
    write([&] { m_store.setCatalogEnabled(enabled, catalogId); });
    m_model.switchCatalog(enabled, [&](const CatalogRecord &row) { return row.id == catalogId; });
}

void CatalogEditor::setCategoryEnabled(bool enabled, SourceCategory category)
{
    write([&] { m_store.setCatalogEnabled(enabled, category); });
    // Rows hold their category as text, so the category is compared through toText.
    m_model.switchCatalog(enabled, [&](const CatalogRecord &row) { return row.category == toText(category); });
}

void CatalogEditor::setPaywalledEnabled(bool enabled)
{
    write([&] { m_store.setPaywalledEnabled(enabled); });
    // Every row whose paywall text differs from that of Paywall::none counts as paywalled.
    m_model.switchCatalog(enabled, [](const CatalogRecord &row) { return row.paywall != toText(Paywall::none); });
}

void CatalogEditor::setCatalogPaywall(Paywall paywall, qint64 catalogId)
{
    write([&] { m_store.setCatalogPaywall(paywall, catalogId); });
}

void CatalogEditor::addCustomSource(const QString &domain, const QString &name, SourceCategory category)
{
    const QString normalized = Discovery::normalize(domain);
    if (normalized.isEmpty())
        return;
    write([&] { m_store.addCatalogSource(normalized, name.isEmpty() ? normalized : name, category, true, true); });
}

void CatalogEditor::clearLearnedSources()
{
    write([&] { m_store.clearLearnedSources(); });
}
