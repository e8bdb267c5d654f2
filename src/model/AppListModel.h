#pragma once

#include "KeyedListModel.h"

#include <QPointer>

class AppModel;

// A keyed list model that follows the application model's lists: setting
// `appModel` connects to the change signals of the lists it shows, and the
// rows are rebuilt in place by refresh() whenever one fires.
class AppListModel : public KeyedListModel
{
    Q_OBJECT
    // The property's type must be complete where moc's code is compiled.
    Q_MOC_INCLUDE("AppModel.h")
    Q_PROPERTY(AppModel *appModel READ appModel WRITE setAppModel NOTIFY appModelChanged)

public:
    [[nodiscard]] AppModel *appModel() const { return m_appModel; }
    void setAppModel(AppModel *model);

Q_SIGNALS:
    void appModelChanged();

protected:
    using ListChanged = void (AppModel::*)();
    AppListModel(QList<ListChanged> listsChanged, QObject *parent);

    // Brings the rows up to date with the model (none without one).
    virtual void refresh() = 0;

    QPointer<AppModel> m_appModel;

private:
    QList<ListChanged> m_listsChanged;
};
