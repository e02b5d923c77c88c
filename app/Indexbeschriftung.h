// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caption with an index set low, such as "x" with index "min": laid out and
// drawn as a rich-text label shows "x<sub>min</sub>", to the pixel, but
// through a single text layout instead of a text document, which every
// rich-text label builds and the first one pays for with Qt's whole
// rich-text machinery.
#include <QList>
#include <QTextLayout>
#include <QWidget>
#include <memory>

namespace grepton {

class Indexbeschriftung : public QWidget {
public:
    Indexbeschriftung(const QString& text, const QString& index, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // The text laid out in one line in the widget's font, made when first needed.
    const QTextLayout& Zeile() const;

    QString text_;
    QList<QTextLayout::FormatRange> formate_;
    mutable std::unique_ptr<QTextLayout> zeile_;
};

}  // namespace grepton
