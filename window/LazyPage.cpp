/*
 * Puts off a tab page until its first show or page() call; the maker runs once, its page joins the
 * borderless layout, and then built goes out.
 */
#include "window/LazyPage.h"

#include <QVBoxLayout>

LazyPage::LazyPage(Factory make, QWidget *parent) : QWidget(parent), m_make(std::move(make))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

LazyPage::LazyPage(QWidget *waiting, QWidget *parent) : LazyPage(Factory(), parent)
{
    m_waiting = waiting;
    m_make = [this] {
        QWidget *page = m_waiting;
        m_waiting = nullptr;
        return page;
    };
}

// Null once page() has taken it; a page never placed is deleted here.
LazyPage::~LazyPage() { delete m_waiting; }

QWidget *LazyPage::page()
{
    if (!m_page && m_make) {
        m_page = m_make();
        // Dropped even after a null result, so the maker never runs twice.
        m_make = nullptr;
        if (m_page) {
            layout()->addWidget(m_page);
            // Built while shown: on screen now, not after the next round of events.
            if (isVisible())
                m_page->show();
            emit built(m_page);
        }
    }
    return m_page;
}

void LazyPage::showEvent(QShowEvent *event)
{
    page();
    QWidget::showEvent(event);
}
