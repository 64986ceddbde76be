// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file path as the document's markup should name it: relative to a
// folder, or whole. Texts that name no local file (an address with a
// scheme, "#anchor", an empty text) come back as they are.
namespace PathForm {

// An absolute path made relative to folder ("img/a.png", "../b.html").
QString relative(const QString &path, const QString &folder);
// A relative path made absolute from folder, "." and ".." resolved.
QString absolute(const QString &path, const QString &folder);

} // namespace PathForm
