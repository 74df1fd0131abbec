#pragma once

#include "app/Grid.h"

#include <functional>
#include <QString>
#include <vector>

// How the matrix window lays out its grid and orders its items, whichever odds source fills it.
namespace morv {

class SortTable;
class MatrixWindow;

// "１１R": the race of status panel 2.
QString matrixRaceText(int race);

std::vector<int> numberOrder(int n);
// The items 1..n as an order laid them out in row 2 of the sort table. An order whose odds were
// not loaded lays nothing out: the items then stay in number order.
std::vector<int> itemsInOrder(const SortTable& table, int n);

// The frame matrix, 8 × 8: headers in frame colours, the columns in `frames` order, each cell
// `odds`(bracket pair index); the window sized to it.
void fillFrameMatrix(MatrixWindow& window, const std::vector<int>& frames,
                     const std::function<QString(int bracketPair)>& odds);
// The horse matrix of n runners: headers in the horses' frame colours, the cells of two
// different horses `odds`(column horse, row horse); the window's width fitted to it.
void fillHorseMatrix(MatrixWindow& window, int n, const std::vector<int>& columns,
                     const std::vector<int>& rows,
                     const std::function<QString(int x, int y)>& odds);
// The window's height for a horse matrix of `runners`.
int horseMatrixHeight(int runners);

} // namespace morv
