#pragma once
// The print dialog. It answers a printer ready for its pages (the page range chosen, margins that
// put the page's origin 18 points in and 20 points down) or nothing when the user cancels. Tests
// and headless runs answer it through the hook, typically with a printer writing a PDF file.

#include <QPrinter>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

// The left and top page margins, in points, of every printer handed out.
inline constexpr double kPrinterLeftMargin = 18;
inline constexpr double kPrinterTopMargin = 20;

// Gives the printer the program's page margins.
void preparePrinter(QPrinter& printer);

// The printer chosen in the print dialog, or null when the user cancelled.
std::unique_ptr<QPrinter> getPrinter(QWidget* parent);

inline std::function<std::unique_ptr<QPrinter>(QWidget* parent)> printDialogHook;

}  // namespace platform
