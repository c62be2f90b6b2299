// Opens a folder of survey files as the host would (workspace factory, workspace, datasets)
// and fetches every row of every class with every field: a fresh row buffer per row, its
// values and its shape queried. Prints each class's row count and the total.
//   tessaline_fetch_all FOLDER [DATASET]
// With a dataset name, only that dataset of the folder is opened.
#include <iostream>
#include <vector>

#include <tessaline/datasource/SvyWorkspaceFactoryHelper.h>
#include <tessaline/platform/geodatabase/DatasetType.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetHelper.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceHelper.h>
#include <tessaline/platform/system/IArray.h>
#include "bench/fetch/FetchRows.h"

int main(int argc, char** argv) {
    using namespace tesl;
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: tessaline_fetch_all FOLDER [DATASET]\n";
        return 2;
    }
    const Ref<IPlugInWorkspaceHelper> workspace = SvyWorkspaceFactoryHelper::Create()->OpenWorkspace(argv[1]);
    std::vector<Ref<IPlugInDatasetHelper>> datasets;
    if (argc == 3) {
        datasets.push_back(workspace->OpenDataset(argv[2]));
    } else if (const Ref<IArray> names = workspace->DatasetNames(DatasetAny)) {
        for (Long d = 0; d < names->Count(); ++d) datasets.push_back(query<IPlugInDatasetHelper>(names->Element(d)));
    }
    long total = 0;
    for (const Ref<IPlugInDatasetHelper>& dataset : datasets) {
        for (Long c = 0; c < dataset->ClassCount(); ++c) {
            const long rows = FetchEveryRow(*dataset, c);
            std::cout << dataset->ClassName(c) << ": " << (rows < 0 ? "no cursor" : std::to_string(rows)) << "\n";
            if (rows > 0) total += rows;
        }
    }
    std::cout << "rows: " << total << "\n";
    return 0;
}
