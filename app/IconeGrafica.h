#pragma once
// The pictures of the graphics window's tool buttons and menu items, drawn
// here (24 x 24) without fonts, by the button's object name.

#include <QIcon>
#include <string_view>

// The picture of button or item `nome` ("btProfilo", "Zoomp", ...); a null
// icon for a name without one.
QIcon IconaGrafica(std::string_view nome);
