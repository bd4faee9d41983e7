/*
 * Creates the keypad's buttons, lays them out and labels them, leaving the wiring of the keys to
 * its user. setupUi() builds everything as children of the given form, which therefore owns the
 * buttons, and ends by calling retranslateUi() for the texts. The key pointers are unset until
 * setupUi() has run, so retranslateUi() must not be called before it.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// The numeric keypad's form: a 4 x 3 grid of keys and a column of four keys to its right, the
// last of which hides the keypad.
class Ui_DigitalInput {
public:
    QPushButton *Key_0, *Key_1, *Key_2, *Key_3, *Key_4, *Key_5, *Key_6, *Key_7, *Key_8, *Key_9;
    // Key_pluse carries the label "-".
    QPushButton *Key_pluse, *Key_backspace, *Key_up, *Key_down, *Key_selectAll, *Key_hide;

    void setupUi(QWidget *form)
    {
        form->setObjectName("DigitalInput");
        form->resize(203, 213);
        // The size follows from the keys and the 1 pixel spacing: three grid columns (152), a gap
        // and the side column (50) make 203 wide; 50 + 50 + 60 + 50 and three gaps make 213 high.
        // A change to a key size has to be carried over here.
        form->setFixedSize(203, 213);
        QPalette pal = form->palette();
        pal.setColor(QPalette::Window, QColor(202, 201, 201));
        pal.setColor(QPalette::Base, Qt::white);
        form->setPalette(pal);
        // As a child of another widget the form would otherwise not paint the Window colour set
        // above.
        form->setAutoFillBackground(true);

        auto *row = new QHBoxLayout(form);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);
        auto *grid = new QGridLayout;
        grid->setSpacing(1);
        auto *column = new QVBoxLayout;
        column->setSpacing(1);
        row->addLayout(grid);
        row->addLayout(column);

        auto key = [form](const char *name, const QSize &size) {
            auto *b = new QPushButton(form);
            b->setObjectName(name);
            b->setFixedSize(size);
            // A press must not take the focus from the field being edited, since the keypad's
            // input goes there.
            b->setFocusPolicy(Qt::NoFocus);
            return b;
        };
        const QSize square(50, 50);
        // Holds the addresses of the members, not their values, because the loop below is what
        // fills them in.
        QPushButton **digits[10] = {&Key_0, &Key_1, &Key_2, &Key_3, &Key_4,
                                    &Key_5, &Key_6, &Key_7, &Key_8, &Key_9};
        for (int d = 0; d < 10; ++d)
            *digits[d] = key(QString("Key_%1").arg(d).toLatin1().constData(), square);
        Key_pluse = key("Key_pluse", square);
        Key_backspace = key("Key_backspace", square);
        Key_up = key("Key_up", square);
        Key_down = key("Key_down", square);
        // Ten pixels taller than the rest, which makes the side column 213 high; the grid's four
        // rows need only 203 and share the difference.
        Key_selectAll = key("Key_selectAll", QSize(50, 60));
        Key_hide = key("Key_hide", square);

        grid->addWidget(Key_7, 0, 0);
        grid->addWidget(Key_8, 0, 1);
        grid->addWidget(Key_9, 0, 2);
        grid->addWidget(Key_4, 1, 0);
        grid->addWidget(Key_5, 1, 1);
        grid->addWidget(Key_6, 1, 2);
        grid->addWidget(Key_1, 2, 0);
        grid->addWidget(Key_2, 2, 1);
        grid->addWidget(Key_3, 2, 2);
        grid->addWidget(Key_0, 3, 0);
        grid->addWidget(Key_pluse, 3, 1);
        grid->addWidget(Key_backspace, 3, 2);
        column->addWidget(Key_up);
        column->addWidget(Key_down);
        column->addWidget(Key_selectAll);
        column->addWidget(Key_hide);

        Key_up->setIcon(QIcon(":/icon/keyup.png"));
        Key_down->setIcon(QIcon(":/icon/keydown.png"));
        Key_backspace->setIcon(QIcon(":/icon/keyleft.png"));
        Key_hide->setIcon(QIcon(":/icon/keyhide.png"));
        // Comes last because it goes through the key pointers assigned above.
        retranslateUi(form);
    }

    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("DigitalInput", "Form"));
        QPushButton *digits[10] = {Key_0, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9};
        // The digit is its own translation source: 7 looks up "7" and shows "7" when there is no
        // translation. Key_up, Key_down and Key_hide get no text and show just their icons.
        for (int d = 0; d < 10; ++d)
            digits[d]->setText(QCoreApplication::translate("DigitalInput", QByteArray::number(d).constData()));
        Key_pluse->setText(QCoreApplication::translate("DigitalInput", "-"));
        Key_backspace->setText(QCoreApplication::translate("DigitalInput", "退格"));
        Key_selectAll->setText(QCoreApplication::translate("DigitalInput", "全选"));
    }
};
