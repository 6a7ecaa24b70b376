// The common file dialogs over QFileDialog: the system's own dialog where the platform
// offers one through Qt, else Qt's.
#pragma once
#include <QWidget>
#include <string>

#include "user32/filedialogrequest.h"

// Shows the dialog modally over owner; true with the chosen name's bytes in *chosen.
bool showfiledialog(QWidget* owner, const filedialogrequest& request, std::string* chosen);
