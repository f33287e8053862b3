// Names that the module's generated source declares for itself, which compiles
// with this one as one unit. A source may keep names of its own in an anonymous
// namespace, which the generated source's uses of its names would find too, or
// as statics, which its declarations would redefine.
namespace
{
	[[maybe_unused]] int PackagePropertyKinds = 0;
	[[maybe_unused]] int PackagePropertyTables = 0;
	[[maybe_unused]] int PackageInfo = 0;
	[[maybe_unused]] int FID_HeaderToolFixtures_EOwnNamesProbeKind_h_EnumInfo = 0;
	[[maybe_unused]] int FID_HeaderToolFixtures_OwnNamesProbe_h_ClassInfo = 0;
	[[maybe_unused]] int FID_HeaderToolFixtures_OwnNamesProbeInterface_h_ClassInfo = 0;
	[[maybe_unused]] int FID_HeaderToolFixtures_OwnNamesProbeValue_h_StructInfo = 0;
	[[maybe_unused]] int NAME_UOwnNamesProbe_OnProbed = 0;
	[[maybe_unused]] int NAME_UOwnNamesProbeInterface_OnInterfaceProbed = 0;
}

[[maybe_unused]] static bool bPackageRegistered = false;
[[maybe_unused]] static bool FID_HeaderToolFixtures_EOwnNamesProbeKind_h_bRegistered = false;
[[maybe_unused]] static bool FID_HeaderToolFixtures_OwnNamesProbe_h_bRegistered = false;
[[maybe_unused]] static bool FID_HeaderToolFixtures_OwnNamesProbeInterface_h_bRegistered = false;
[[maybe_unused]] static bool FID_HeaderToolFixtures_OwnNamesProbeValue_h_bRegistered = false;
