#pragma once
#include <tessaline/platform/geodatabase/IPlugInDatasetHelper.h>

namespace tesl {

// Every row of the class, fetched as the host fetches them: a cursor asking for every field,
// a fresh row buffer per row, its values and its shape queried. The number of rows, or -1
// when the class answers no cursor.
long FetchEveryRow(IPlugInDatasetHelper& dataset, Long classIndex);

// Opens the survey file as the host does (a new workspace factory, the workspace of its
// folder, the dataset by its name) and fetches every row of every class: the rows fetched.
long OpenAndFetchEveryRow(const Text& surveyPath);

}  // namespace tesl
