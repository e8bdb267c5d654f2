#pragma once

#include "Paywall.h"
#include "SourceCategory.h"

#include <QObject>

class AppModel;
class Store;

// What the outlets screen does to the catalog: switch outlets on and off,
// one, a category or every paywalled one at a time, mark their paywalls,
// add one by hand and clear the learned ones left off. The switched rows
// change at once and a reload follows; a store failure is ignored, and the
// reload shows what is stored.
class CatalogEditor : public QObject
{
    Q_OBJECT

public:
    CatalogEditor(Store &store, AppModel &model, QObject *parent = nullptr);

    Q_INVOKABLE void setCatalogEnabled(bool enabled, qint64 catalogId);
    Q_INVOKABLE void setCategoryEnabled(bool enabled, SourceCategories::SourceCategory category);
    Q_INVOKABLE void setPaywalledEnabled(bool enabled);
    Q_INVOKABLE void setCatalogPaywall(Paywalls::Paywall paywall, qint64 catalogId);
    // An empty name stands for the domain.
    Q_INVOKABLE void addCustomSource(const QString &domain, const QString &name,
                                     SourceCategories::SourceCategory category);
    Q_INVOKABLE void clearLearnedSources();

private:
    template<typename Write>
    void write(Write &&write);

    Store &m_store;
    AppModel &m_model;
};
