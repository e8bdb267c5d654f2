#pragma once

#include "AppListModel.h"
#include "SearchQuery.h"
#include "Story.h"

// The stories shown in the panel that hold an item matching what was typed
// in the search field, company by company in the list's order, each story
// in its company's order. Empty while nothing is typed; brought up to date
// on every reload.
//
// Roles (each a `required property` of a delegate):
//   storyId      string       the story's id
//   companyName  string       the company it belongs to, for sections
//   title        string       the lead item's title, as written
//   headline     string       the title as styled text, matching words in bold
//   severity     Severity     the gravest of its items
//   meta         string       lead outlet, further outlets, age
//   story        story        the whole value, for the model's actions
class SearchResultListModel : public AppListModel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // How many distinct words of the text were left out of the search.
    Q_PROPERTY(int ignoredWords READ ignoredWords NOTIFY textChanged)

public:
    enum Role {
        StoryIdRole = Qt::UserRole + 1,
        CompanyNameRole,
        TitleRole,
        HeadlineRole,
        SeverityRole,
        MetaRole,
        StoryRole,
    };
    Q_ENUM(Role)

    explicit SearchResultListModel(QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] int ignoredWords() const { return static_cast<int>(m_query.ignoredTerms()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void textChanged();

protected:
    void refresh() override;

private:
    struct Row {
        QString companyName;
        QString headline;
        Story story;

        friend bool operator==(const Row &, const Row &) = default;
    };

    QString m_text;
    SearchQuery m_query; // the text, read once as it changes
    QList<Row> m_rows;
};
