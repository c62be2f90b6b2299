#pragma once
#include <cstddef>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A two-dimensional array of doubles, rows and columns counted from 0, all 0 when made. The
// table a spline fills with its cubic coefficients: one row per control point, columns 0 to 3.
// An index outside it raises run-time error 9, as does a negative size.
class TESL_API SplineTable {
public:
    SplineTable() = default;
    SplineTable(Long rows, Long columns) : rows_(rows), columns_(columns) {
        if (rows < 0 || columns < 0) RaiseRuntimeError(SubscriptOutOfRange);
        cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0);
    }

    Long Rows() const { return rows_; }
    Long Columns() const { return columns_; }

    Double& At(Long row, Long column) { return cells_[Offset(row, column)]; }
    Double At(Long row, Long column) const { return cells_[Offset(row, column)]; }

private:
    std::size_t Offset(Long row, Long column) const {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_) RaiseRuntimeError(SubscriptOutOfRange);
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    Long rows_ = 0;
    Long columns_ = 0;
    std::vector<Double> cells_;
};

}  // namespace tesl
