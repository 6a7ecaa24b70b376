// The build sheet as one self-contained HTML page to print or send: the sheet as a table
// and, for a build with an intake closing and a rod length, the chart of the corrected
// ratio and cranking pressure against the closing as inline SVG. Every figure goes through
// the engine's formatter, so the same build gives the same bytes on every platform.
#pragma once
#include <cstddef>

#include "shell/buildsheet.h"
#include "shell/charttable.h"

// Room for the whole page: the table, and the chart's two curves of 81 points each.
constexpr std::size_t sheetpagesize = 32 * 1024;

// Writes the page into out (sheetpagesize bytes) and returns its length; chart is nullptr
// for a page without one. LF line ends on every platform.
std::size_t sheetpagetext(const buildsheet& sheet, const chartfigures* chart, char* out);
