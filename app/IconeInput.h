#pragma once
// The pictures of the graphic input window's tool buttons and menu items,
// drawn here (24 x 24) without fonts, by the button's object name; those it
// shares with the graphics window come from there (app/IconeGrafica.h).

#include <QIcon>
#include <string_view>

// The picture of button or item `nome`; a null icon for a name without one.
QIcon IconaInput(std::string_view nome);
