/* The library's plain C entry point: other programs create its public classes by
 * programmatic id or class identifier, call their members by name and release them, without
 * a component runtime.
 *
 * Every function returns 0 on success or the number of the automation error that failed the
 * call (429 cannot create, 438 no such member, 450 wrong number of arguments, 13 type
 * mismatch, 6 overflow, 9 subscript out of range, or an error the member raised itself); when
 * `error` is given it then also receives the error's source and description, which
 * tesl_error_clear releases. No C++ exception leaves these functions.
 *
 * Texts cross this boundary as UTF-8. A text given in is held inside the library in its code
 * page, Windows-1252: a character the code page lacks becomes '?'. A text given out is read as
 * the library's texts all leave it: a valid UTF-8 multi-byte sequence (from a file saved as
 * UTF-8) is that character, every other byte its Windows-1252 character.
 *
 * Every tesl_object and tesl_value given out is the caller's to release, with
 * tesl_object_release and tesl_value_free; a tesl_object holds its object alive until then. */
#ifndef TESSALINE_TESL_SERVER_H
#define TESSALINE_TESL_SERVER_H

#include <stdint.h>

#include <tessaline/platform/automation/Export.h>

#ifdef __cplusplus
extern "C" {
#endif

/* An object and the interface it is used through. */
typedef struct tesl_object tesl_object;
/* An automation value: Empty, Null, a number, a Boolean, a date, a text, an object or an array. */
typedef struct tesl_value tesl_value;

typedef struct tesl_error {
    int32_t number;
    char* source;      /* UTF-8, or NULL */
    char* description; /* UTF-8, or NULL */
} tesl_error;

/* Value types, numbered as the automation language numbers them; an array's type is
 * TESL_ARRAY plus its element type. */
enum {
    TESL_EMPTY = 0,
    TESL_NULL = 1,
    TESL_LONG = 3,
    TESL_DOUBLE = 5,
    TESL_DATE = 7,
    TESL_STRING = 8,
    TESL_OBJECT = 9,
    TESL_BOOLEAN = 11,
    TESL_VARIANT = 12,
    TESL_ARRAY = 8192
};

/* How a member is called: a method, a property read, a property write of a value, or of an
 * object. */
enum { TESL_METHOD = 0, TESL_GET = 1, TESL_PUT = 2, TESL_PUTREF = 3 };

TESL_API void tesl_error_clear(tesl_error* error);
/* Releases a text the library gave out. */
TESL_API void tesl_free(char* text);

/* Creating and releasing objects. A created object is used through its class's default
 * interface; "Tesl.IMonitor" gives a monitor with no file behind it. */
TESL_API int32_t tesl_create(const char* prog_id, tesl_object** created, tesl_error* error);
TESL_API int32_t tesl_create_by_clsid(const char* clsid, tesl_object** created, tesl_error* error);
TESL_API void tesl_object_release(tesl_object* object);
/* The same object through another interface, by name ("ITraverse") or identifier. */
TESL_API int32_t tesl_query(const tesl_object* object, const char* interface_name_or_iid, tesl_object** queried,
                            tesl_error* error);
/* The name of the interface the object is used through ("" for none), the caller's to free. */
TESL_API char* tesl_interface_name(const tesl_object* object);

/* Calls. A member is looked up by name, ignoring case, and kind; its slot number calls it
 * alike. Arguments are positional; an argument the member takes by reference is written
 * back into its tesl_value. `result` (may be NULL) receives the result, Empty for none. */
TESL_API int32_t tesl_find_member(const tesl_object* object, const char* name, int32_t kind, int32_t* slot,
                                  tesl_error* error);
TESL_API int32_t tesl_invoke(const tesl_object* object, int32_t slot, tesl_value* const* args, int32_t count,
                             tesl_value** result, tesl_error* error);
TESL_API int32_t tesl_call(const tesl_object* object, const char* name, int32_t kind, tesl_value* const* args,
                           int32_t count, tesl_value** result, tesl_error* error);

/* Values. A Boolean reads as -1 or 0, a date as its serial number (days from 30 December
 * 1899). Reading a value as a type it cannot be coerced to fails with 13. */
TESL_API tesl_value* tesl_value_empty(void);
TESL_API tesl_value* tesl_value_null(void);
TESL_API tesl_value* tesl_value_long(int32_t value);
TESL_API tesl_value* tesl_value_double(double value);
TESL_API tesl_value* tesl_value_boolean(int value);
TESL_API tesl_value* tesl_value_date(double serial);
TESL_API tesl_value* tesl_value_text(const char* utf8);
/* Holds its own reference to the object; NULL gives no object (Nothing). */
TESL_API tesl_value* tesl_value_object(const tesl_object* object);
/* An array of `dimensions` dimensions, dimension d from lower_bounds[d] with counts[d]
 * elements, each the element type's zero. NULL on a negative count or no dimension. */
TESL_API tesl_value* tesl_value_array(int32_t element_type, int32_t dimensions, const int32_t* lower_bounds,
                                      const int32_t* counts);
TESL_API void tesl_value_free(tesl_value* value);

TESL_API int32_t tesl_value_type(const tesl_value* value);
TESL_API int32_t tesl_get_long(const tesl_value* value, int32_t* out, tesl_error* error);
TESL_API int32_t tesl_get_double(const tesl_value* value, double* out, tesl_error* error);
/* The text as UTF-8, the caller's to free with tesl_free. */
TESL_API int32_t tesl_get_text(const tesl_value* value, char** out, tesl_error* error);
/* The object (NULL for Nothing), the caller's to release. */
TESL_API int32_t tesl_get_object(const tesl_value* value, tesl_object** out, tesl_error* error);

/* Arrays: bounds of dimension d counted from 1, and elements by one index per dimension. */
TESL_API int32_t tesl_array_dimensions(const tesl_value* array);
TESL_API int32_t tesl_array_bounds(const tesl_value* array, int32_t dimension, int32_t* lower, int32_t* upper,
                                   tesl_error* error);
TESL_API int32_t tesl_array_get(const tesl_value* array, const int32_t* indexes, tesl_value** element,
                                tesl_error* error);
TESL_API int32_t tesl_array_set(tesl_value* array, const int32_t* indexes, const tesl_value* element,
                                tesl_error* error);

/* Self-registration: writes every class, with its programmatic id, class identifier and the
 * library's file, into the registry, or removes them again. */
TESL_API int32_t tesl_register_server(tesl_error* error);
TESL_API int32_t tesl_unregister_server(tesl_error* error);

#ifdef __cplusplus
}
#endif

#endif
