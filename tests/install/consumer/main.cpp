// An outside program built against the installed package alone (beside the README's library
// example, which CMakeLists.txt builds from the README): it creates every creatable
// class by its programmatic id, then opens the survey named on its command line and walks its
// cross sections and their points.
#include <cstdio>

#include <tessaline/tessaline.h>

namespace {

int CreateEveryClass() {
    int failures = 0;
    int created = 0;
    for (const tesl::ClassEntry& entry : tesl::ClassRegistry::Instance().Entries()) {
        if (!entry.creatable) continue;
        if (!tesl::CreateObject(entry.progId)) {
            std::printf("not created: %s\n", entry.progId.c_str());
            ++failures;
        }
        ++created;
    }
    std::printf("created %d classes\n", created);
    return created > 0 && failures == 0 ? 0 : 1;
}

int WalkCrossSections(const char* fileName) {
    auto factory = tesl::query<tesl::ISurveyFactory>(tesl::CreateObject("Tesl.SurveyFactory"));
    tesl::Ref<tesl::ISurvey> survey = factory->OpenQJSurveyFile(fileName);
    tesl::Ref<tesl::ICrossSectionIterator> sections = survey->CrossSections();
    int points = 0;
    for (auto section = sections->GetNext(); section; section = sections->GetNext()) {
        tesl::Ref<tesl::ISurveyPointIterator> walk = section->Points();
        for (auto point = walk->GetNext(); point; point = walk->GetNext()) ++points;
    }
    std::printf("%d cross sections, %d points\n", static_cast<int>(sections->Size()), points);
    return sections->Size() > 0 && points > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        return CreateEveryClass() | WalkCrossSections(argv[1]);
    } catch (const tesl::ComError& error) {
        std::printf("raised: %s\n", error.what());
        return 1;
    }
}
