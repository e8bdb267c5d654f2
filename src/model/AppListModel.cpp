/*
 * Ties a keyed list model to the chosen change signals of the application model, so that any of
 * them rebuilds the rows through refresh().
 */
#include "AppListModel.h"

#include "AppModel.h"

AppListModel::AppListModel(QList<ListChanged> listsChanged, QObject *parent)
    : KeyedListModel(parent)
    , m_listsChanged(std::move(listsChanged))
{
}

void AppListModel::setAppModel(AppModel *model)
{
    if (model == m_appModel)
        return;
    // Drops every connection from the old model to this one.
    if (m_appModel)
        disconnect(m_appModel, nullptr, this, nullptr);
    m_appModel = model;
    if (m_appModel) {
        for (const ListChanged changed : std::as_const(m_listsChanged))
            connect(m_appModel, changed, this, &AppListModel::refresh);
    }
    Q_EMIT appModelChanged();
    // Rebuilds right away, so the rows match the new model, or are empty when there is none.
    refresh();
}
