#include <tessaline/datasource/InterfaceGuids.h>
#include <tessaline/datasource/cursors/CursorDispatch.h>
#include <tessaline/datasource/cursors/_SvyAreaCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyAreaPointCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyBenchmarkCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyGageCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyMiscShotPointCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/_SvyProfilePointCursorHelper.h>
#include <tessaline/datasource/cursors/_TrvLineCursorHelper.h>
#include <tessaline/datasource/cursors/_TrvPointCursorHelper.h>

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
    DispatchRegistration{CursorDispatch<_SvyAreaCursorHelper>("_SvyAreaCursorHelper", guids::IID__SvyAreaCursorHelper)},
    DispatchRegistration{CursorDispatch<_SvyAreaPointCursorHelper>("_SvyAreaPointCursorHelper", guids::IID__SvyAreaPointCursorHelper)},
    DispatchRegistration{CursorDispatch<_SvyMiscShotPointCursorHelper>("_SvyMiscShotPointCursorHelper", guids::IID__SvyMiscShotPointCursorHelper)},
    DispatchRegistration{CursorDispatch<_SvyBenchmarkCursorHelper>("_SvyBenchmarkCursorHelper", guids::IID__SvyBenchmarkCursorHelper)},
    DispatchRegistration{CursorDispatch<_SvyGageCursorHelper>("_SvyGageCursorHelper", guids::IID__SvyGageCursorHelper)},
    DispatchRegistration{CursorDispatch<_TrvLineCursorHelper>("_TrvLineCursorHelper", guids::IID__TrvLineCursorHelper)},
    DispatchRegistration{CursorDispatch<_TrvPointCursorHelper>("_TrvPointCursorHelper", guids::IID__TrvPointCursorHelper)},
};

}  // namespace
}  // namespace tesl
