#pragma once

#include <QWidget>
#include <functional>

// A tab's place for a page that is built when it is first shown or first asked for: the tab
// bar holds this widget from the start, so its place, title and access stay as they are.
class LazyPage : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;
    explicit LazyPage(Factory make, QWidget *parent = nullptr);

    // The page, built now if it is not yet.
    QWidget *page();
    bool isBuilt() const { return m_page != nullptr; }

signals:
    // Once, right after the page was built and placed.
    void built(QWidget *page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Factory m_make;
    QWidget *m_page = nullptr;
};
