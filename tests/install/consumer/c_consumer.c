/* An outside C program built against the installed package alone: it registers the server,
 * creates classes by programmatic id and by class identifier, calls their members by name
 * and by slot, reads a by-reference result, sees a failure come back as a status, walks the
 * cross sections of the survey named on its command line and releases everything. */
#include <stdio.h>
#include <string.h>

#include <tessaline/core/server/TeslServer.h>

/* Checks add to this count instead of stopping the run, so one run can report several failures.
   main turns it into the exit status. */
static int failures = 0;

static void check(int condition, const char* what) {
    if (!condition) {
        printf("failed: %s\n", what);
        ++failures;
    }
}

/* Returns the member's result, which the caller must free. A raised error is printed and counted
   here, and the result then keeps its starting NULL unless the call wrote to it. The arguments
   stay the caller's: walk_survey frees its file name itself after the call. */
static tesl_value* call(const tesl_object* object, const char* name, int32_t kind, tesl_value** args, int32_t count) {
    tesl_value* result = NULL;
    tesl_error error;
    if (tesl_call(object, name, kind, args, count, &result, &error) != 0) {
        printf("%s raised %d: %s\n", name, (int)error.number, error.description ? error.description : "");
        tesl_error_clear(&error);
        ++failures;
    }
    return result;
}

/* Takes over the value: it is freed here and must not be used again. The object outlives it and
   needs its own tesl_object_release. A missing object counts as a failure, so this does not suit a
   call that may properly return none. */
static tesl_object* object_of(tesl_value* value) {
    tesl_object* object = NULL;
    check(tesl_get_object(value, &object, NULL) == 0 && object != NULL, "an object result");
    tesl_value_free(value);
    return object;
}

/* Frees the value as object_of does, so a call's result can be passed straight in. */
static int32_t long_of(tesl_value* value) {
    int32_t number = 0;
    check(tesl_get_long(value, &number, NULL) == 0, "a number result");
    tesl_value_free(value);
    return number;
}

static void walk_survey(const char* file_name) {
    tesl_object* factory = NULL;
    check(tesl_create("Tesl.SurveyFactory", &factory, NULL) == 0, "create the factory by programmatic id");
    tesl_value* name = tesl_value_text(file_name);
    tesl_object* survey = object_of(call(factory, "OpenSurveyFile", TESL_METHOD, &name, 1));
    tesl_value_free(name);

    /* The name is a string the caller owns, given back through the library's own tesl_free. */
    char* interface_name = tesl_interface_name(survey);
    check(strcmp(interface_name, "ISurvey") == 0, "a survey file opens as ISurvey");
    tesl_free(interface_name);

    tesl_object* sections = object_of(call(survey, "CrossSections", TESL_GET, NULL, 0));
    const int32_t size = long_of(call(sections, "Size", TESL_GET, NULL, 0));
    int32_t points = 0;
    for (;;) {
        tesl_value* next = call(sections, "GetNext", TESL_METHOD, NULL, 0);
        tesl_object* section = NULL;
        /* The status is not checked and object_of is not used, because the end of the walk is a
           value without an object. section then stays NULL and ends the loop. */
        tesl_get_object(next, &section, NULL);
        tesl_value_free(next);
        if (!section) break;
        tesl_object* walk = object_of(call(section, "Points", TESL_GET, NULL, 0));
        points += long_of(call(walk, "Size", TESL_GET, NULL, 0));
        tesl_object_release(walk);
        tesl_object_release(section);
    }
    printf("%d cross sections, %d points by name\n", (int)size, (int)points);
    check(size > 0 && points > 0, "cross sections with points");

    tesl_object_release(sections);
    tesl_object_release(survey);
    tesl_object_release(factory);
}

static void use_calculators(void) {
    tesl_object* validator = NULL;
    check(tesl_create_by_clsid("{9BC363AE-C7F6-4081-89F9-73D1EB4B1B8D}", &validator, NULL) == 0,
          "create the validator by class identifier");
    /* Two segments as x, y pairs: (0,0) to (2,0) and (1,-1) to (1,1). They cross at (1,0), which
       is why x is expected to be exactly 1.0 below. */
    const double ends[] = {0, 0, 2, 0, 1, -1, 1, 1};
    tesl_value* args[10];
    for (int i = 0; i < 8; ++i) args[i] = tesl_value_double(ends[i]);
    /* The last two arguments start empty and are there for the call to fill. args[8] receives the
       x of the crossing, so the values may be freed only after it has been read. */
    args[8] = tesl_value_empty();
    args[9] = tesl_value_empty();
    int32_t slot = -1;
    check(tesl_find_member(validator, "dolinesintersect", TESL_METHOD, &slot, NULL) == 0, "find a member");
    tesl_value* crossed = NULL;
    check(tesl_invoke(validator, slot, args, 10, &crossed, NULL) == 0, "call by slot");
    /* Automation's True is -1, not 1. long_of also frees the result. */
    check(long_of(crossed) == -1, "True as -1");
    double x = 0;
    tesl_get_double(args[8], &x, NULL);
    check(x == 1.0, "a by-reference result written back");
    for (int i = 0; i < 10; ++i) tesl_value_free(args[i]);

    tesl_error error;
    /* The status is the error number itself. && makes sure that error.number is read only after
       the call has filled it. */
    check(tesl_call(validator, "NoSuchMember", TESL_METHOD, NULL, 0, NULL, &error) == 438 && error.number == 438,
          "an unknown member is error 438");
    tesl_error_clear(&error);
    tesl_object_release(validator);

    tesl_object* monitor = NULL;
    check(tesl_create("Tesl.IMonitor", &monitor, NULL) == 0, "create a monitor");
    check(long_of(call(monitor, "LineNumber", TESL_GET, NULL, 0)) == 0, "a new monitor stands on line 0");
    tesl_object_release(monitor);
}

int main(int argc, char** argv) {
    /* Exit status 2 means a wrong argument count, 1 means at least one failed check. */
    if (argc != 2) return 2;
    check(tesl_register_server(NULL) == 0, "self-registration");
    walk_survey(argv[1]);
    use_calculators();
    return failures == 0 ? 0 : 1;
}
