#pragma once

// The scene editor panel bound to its own scene, view, text edit and the two stacks of the
// main screen's pages, with a store on the simulated panel.

#include "print/PrintRig.h"

#include "editors/MyView.h"
#include "editors/PicScene.h"
#include "editors/PicTextItem.h"
#include "editors/SceneEditOption.h"

#include <QStackedWidget>
#include <QTextEdit>

struct SceneRig : PrintRig {
    PicScene scene;
    MyView view;
    QTextEdit textEdit;
    SceneEditOption panel;

    SceneRig()
    {
        scene.setSceneRect(0, 0, 3999, 220);
        view.resize(780, 150);
        view.setScene(&scene);
        view.centerOn(0, 0);
        panel.bindSysPara(store);
        panel.bindScene(&scene, &view, &textEdit);
    }

    PicTextItem *addItem(const QPointF &pos, const QString &html)
    {
        auto *item = new PicTextItem;
        scene.addItem(item);
        item->setPos(pos);
        item->setItemHtml(html);
        return item;
    }
    QList<PicTextItem *> items() const
    {
        QList<PicTextItem *> out;
        for (QGraphicsItem *i : scene.items())
            if (PicTextItem *t = asPicTextItem(i))
                out << t;
        return out;
    }
};
