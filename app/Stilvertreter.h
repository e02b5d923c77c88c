// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's style, unchanged but for one icon prepared late: every menu
// bar asks for the icon of its extension button when it is made, and reading
// that picture makes Qt load all its image-format plugins, although the button
// shows only when the window is too narrow for the menus.
#include <QProxyStyle>

namespace grepton {

class Stilvertreter : public QProxyStyle {
    Q_OBJECT

public:
    // Takes over `stil`, as QProxyStyle does.
    explicit Stilvertreter(QStyle* stil);

    // The extension button's icon as one that asks the style for its pictures
    // when it is first drawn or measured; every other icon as the style gives it.
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace grepton
