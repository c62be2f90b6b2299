#pragma once
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/system/IXmlPropertySet.h>

namespace tesl {

// Overlay a survey's current values onto its metadata, in memory only. Values already in the
// document that these do not name stay. A failure is reported in the error dialog; what was
// written before it stays and the rest is skipped. Value-domain texts come from LookupDomain,
// whose entries for a missing domain go under the thread's current log file name.

// Any survey file that is not a traverse or baseline file: the citation, the spatial
// reference and the groups of benchmarks, gages, equipment, crew and weather.
void SetMetadataValuesFromQJ(const Ref<IXmlPropertySet>& set, const Ref<ISurvey>& survey);

// A traverse or baseline file: the citation and the spatial reference; no groups.
void SetMetadataValuesFromTraverse(const Ref<IXmlPropertySet>& set, const Ref<ITraverse>& traverse);

}  // namespace tesl
