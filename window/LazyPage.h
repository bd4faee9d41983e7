#pragma once

#include <QWidget>
#include <functional>

// A tab's place for a page that is built when it is first shown or first asked for: the tab
// bar holds this widget from the start, so its place, title and access stay as they are. A page
// that must exist from the start waits outside the window's tree instead (no style dresses it,
// no layout measures it) and is placed here when first shown; this place owns it till then.
class LazyPage : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;
    explicit LazyPage(Factory make, QWidget *parent = nullptr);
    explicit LazyPage(QWidget *waiting, QWidget *parent = nullptr);
    ~LazyPage() override;

    // The page, built now if it is not yet.
    QWidget *page();
    bool isBuilt() const { return m_page != nullptr; }
    // Builds nothing from now on: the window that holds this place is going.
    void forget() { m_make = nullptr; }
    // page is the one this place holds or will hold.
    bool holds(const QWidget *page) const { return page && (page == m_page || page == m_waiting); }

signals:
    // Once, right after the page was built and placed.
    void built(QWidget *page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Factory m_make;
    QWidget *m_page = nullptr;
    QWidget *m_waiting = nullptr;   // built, not yet placed
};
