#include <tessaline/datasource/InterfaceGuids.h>
#include <tessaline/datasource/cursors/CursorDispatch.h>
#include <tessaline/datasource/cursors/_SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyProfilePointCursorHelper.h>

namespace tesl {
namespace {

// Every cursor class's own interface, one line each; a class is created by name through the
// interface named "_" + its class name.
const DispatchRegistration registrations[] = {
    DispatchRegistration{CursorDispatch<_SvyCrossSectionCursorHelper>("_SvyCrossSectionCursorHelper",
                                                                      guids::IID__SvyCrossSectionCursorHelper)},
    DispatchRegistration{CursorDispatch<_SvyCrossSectionPointCursorHelper>(
        "_SvyCrossSectionPointCursorHelper", guids::IID__SvyCrossSectionPointCursorHelper)},
    DispatchRegistration{
        CursorDispatch<_SvyProfileCursorHelper>("_SvyProfileCursorHelper", guids::IID__SvyProfileCursorHelper)},
    DispatchRegistration{CursorDispatch<_SvyProfilePointCursorHelper>("_SvyProfilePointCursorHelper",
                                                                      guids::IID__SvyProfilePointCursorHelper)},
};

}  // namespace
}  // namespace tesl
