#include "AppListModel.h"

#include "AppModel.h"

AppListModel::AppListModel(ListChanged listChanged, QObject *parent)
    : KeyedListModel(parent)
    , m_listChanged(listChanged)
{
}

void AppListModel::setAppModel(AppModel *model)
{
    if (model == m_appModel)
        return;
    if (m_appModel)
        disconnect(m_appModel, nullptr, this, nullptr);
    m_appModel = model;
    if (m_appModel)
        connect(m_appModel, m_listChanged, this, &AppListModel::refresh);
    Q_EMIT appModelChanged();
    refresh();
}
