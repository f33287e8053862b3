/*
 * Turns flag words of properties, functions, classes, structures and enumerations into lists of
 * readable names. Each public function in UE pairs its argument with the constant table for that
 * kind of flag and hands both to one shared template, which tests the rows in turn and collects
 * the names that match. The tables are only read, so calls share no changing state and may come in
 * any order. The names carry no prefix and some recur between tables: "Native" can come from a
 * function, class or structure, so a caller must remember which kind it asked about.
 */
#include "UObject/ObjectMacros.h"

namespace
{
	// FlagType and N are both deduced from the table, passed by reference to keep its array
	// length, so a new row needs no count updated elsewhere. Names come out in table order,
	// whatever order the caller combined the flags in.
	template <typename FlagType, size_t N>
	TArray<FString> NamesOf(uint64 Flags, const std::pair<FlagType, const char*> (&Table)[N])
	{
		// Stays empty when Flags is zero or when no row matches.
		TArray<FString> Names;
		for (const auto& [Flag, Name] : Table)
		{
			// Tests for any shared bit, not equality: a row whose value spanned several bits would
			// be named as soon as one was set. Bits without a row are dropped silently.
			if (Flags & uint64(Flag)) Names.Add(FString(Name));
		}
		return Names;
	}

// Builds one row from a single spelling, so value and text cannot drift apart: FLAG(CPF_, Edit)
// becomes { CPF_Edit, "Edit" }.
#define FLAG(Prefix, Name) \
	{ \
		Prefix##Name, #Name \
	}

	// Row order is output order: CPF_Net | CPF_Edit gives "Edit", then "Net".
	const std::pair<EPropertyFlags, const char*> PropertyFlagTable[] = {
		FLAG(CPF_, Edit),
		FLAG(CPF_, ConstParm),
		FLAG(CPF_, BlueprintVisible),
		FLAG(CPF_, ExportObject),
		FLAG(CPF_, BlueprintReadOnly),
		FLAG(CPF_, Net),
		FLAG(CPF_, EditFixedSize),
		FLAG(CPF_, Parm),
		FLAG(CPF_, OutParm),
		FLAG(CPF_, ZeroConstructor),
		FLAG(CPF_, ReturnParm),
		FLAG(CPF_, DisableEditOnTemplate),
		FLAG(CPF_, NonNullable),
		FLAG(CPF_, Transient),
		FLAG(CPF_, Config),
		FLAG(CPF_, RequiredParm),
		FLAG(CPF_, DisableEditOnInstance),
		FLAG(CPF_, EditConst),
		FLAG(CPF_, GlobalConfig),
		FLAG(CPF_, InstancedReference),
		FLAG(CPF_, DuplicateTransient),
		FLAG(CPF_, SaveGame),
		FLAG(CPF_, NoClear),
		FLAG(CPF_, ReferenceParm),
		FLAG(CPF_, BlueprintAssignable),
		FLAG(CPF_, Deprecated),
		FLAG(CPF_, IsPlainOldData),
		FLAG(CPF_, RepSkip),
		FLAG(CPF_, RepNotify),
		FLAG(CPF_, Interp),
		FLAG(CPF_, NonTransactional),
		FLAG(CPF_, EditorOnly),
		FLAG(CPF_, NoDestructor),
		FLAG(CPF_, AutoWeak),
		FLAG(CPF_, ContainsInstancedReference),
		FLAG(CPF_, AssetRegistrySearchable),
		FLAG(CPF_, SimpleDisplay),
		FLAG(CPF_, AdvancedDisplay),
		FLAG(CPF_, Protected),
		FLAG(CPF_, BlueprintCallable),
		FLAG(CPF_, BlueprintAuthorityOnly),
		FLAG(CPF_, TextExportTransient),
		FLAG(CPF_, NonPIEDuplicateTransient),
		FLAG(CPF_, ExposeOnSpawn),
		FLAG(CPF_, PersistentInstance),
		FLAG(CPF_, UObjectWrapper),
		FLAG(CPF_, HasGetValueTypeHash),
		FLAG(CPF_, NativeAccessSpecifierPublic),
		FLAG(CPF_, NativeAccessSpecifierProtected),
		FLAG(CPF_, NativeAccessSpecifierPrivate),
		FLAG(CPF_, SkipSerialization),
	};

	const std::pair<EFunctionFlags, const char*> FunctionFlagTable[] = {
		FLAG(FUNC_, Final),
		FLAG(FUNC_, RequiredAPI),
		FLAG(FUNC_, BlueprintAuthorityOnly),
		FLAG(FUNC_, BlueprintCosmetic),
		FLAG(FUNC_, Net),
		FLAG(FUNC_, NetReliable),
		FLAG(FUNC_, NetRequest),
		FLAG(FUNC_, Exec),
		FLAG(FUNC_, Native),
		FLAG(FUNC_, Event),
		FLAG(FUNC_, NetResponse),
		FLAG(FUNC_, Static),
		FLAG(FUNC_, NetMulticast),
		FLAG(FUNC_, UbergraphFunction),
		FLAG(FUNC_, MulticastDelegate),
		FLAG(FUNC_, Public),
		FLAG(FUNC_, Private),
		FLAG(FUNC_, Protected),
		FLAG(FUNC_, Delegate),
		FLAG(FUNC_, NetServer),
		FLAG(FUNC_, HasOutParms),
		FLAG(FUNC_, HasDefaults),
		FLAG(FUNC_, NetClient),
		FLAG(FUNC_, DLLImport),
		FLAG(FUNC_, BlueprintCallable),
		FLAG(FUNC_, BlueprintEvent),
		FLAG(FUNC_, BlueprintPure),
		FLAG(FUNC_, EditorOnly),
		FLAG(FUNC_, Const),
		FLAG(FUNC_, NetValidate),
	};

	const std::pair<EClassFlags, const char*> ClassFlagTable[] = {
		FLAG(CLASS_, Abstract),
		FLAG(CLASS_, DefaultConfig),
		FLAG(CLASS_, Config),
		FLAG(CLASS_, Transient),
		FLAG(CLASS_, Optional),
		FLAG(CLASS_, MatchedSerializers),
		FLAG(CLASS_, ProjectUserConfig),
		FLAG(CLASS_, Native),
		FLAG(CLASS_, NotPlaceable),
		FLAG(CLASS_, PerObjectConfig),
		FLAG(CLASS_, ReplicationDataIsSetUp),
		FLAG(CLASS_, EditInlineNew),
		FLAG(CLASS_, CollapseCategories),
		FLAG(CLASS_, Interface),
		FLAG(CLASS_, Const),
		FLAG(CLASS_, NeedsDeferredDependencyLoading),
		FLAG(CLASS_, CompiledFromBlueprint),
		FLAG(CLASS_, MinimalAPI),
		FLAG(CLASS_, RequiredAPI),
		FLAG(CLASS_, DefaultToInstanced),
		FLAG(CLASS_, TokenStreamAssembled),
		FLAG(CLASS_, HasInstancedReference),
		FLAG(CLASS_, Hidden),
		FLAG(CLASS_, Deprecated),
		FLAG(CLASS_, HideDropDown),
		FLAG(CLASS_, GlobalUserConfig),
		FLAG(CLASS_, Intrinsic),
		FLAG(CLASS_, Constructed),
		FLAG(CLASS_, ConfigDoNotCheckDefaults),
		FLAG(CLASS_, NewerVersionExists),
	};

	const std::pair<EStructFlags, const char*> StructFlagTable[] = {
		FLAG(STRUCT_, Native),
		FLAG(STRUCT_, IdenticalNative),
		FLAG(STRUCT_, HasInstancedReference),
		FLAG(STRUCT_, NoExport),
		FLAG(STRUCT_, Atomic),
		FLAG(STRUCT_, Immutable),
		FLAG(STRUCT_, AddStructReferencedObjects),
		FLAG(STRUCT_, RequiredAPI),
		FLAG(STRUCT_, NetSerializeNative),
		FLAG(STRUCT_, SerializeNative),
		FLAG(STRUCT_, CopyNative),
		FLAG(STRUCT_, IsPlainOldData),
		FLAG(STRUCT_, NoDestructor),
		FLAG(STRUCT_, ZeroConstructor),
		FLAG(STRUCT_, ExportTextItemNative),
		FLAG(STRUCT_, ImportTextItemNative),
		FLAG(STRUCT_, PostSerializeNative),
		FLAG(STRUCT_, SerializeFromMismatchedTag),
		FLAG(STRUCT_, NetDeltaSerializeNative),
		FLAG(STRUCT_, PostScriptConstruct),
		FLAG(STRUCT_, NetSharedSerialization),
		FLAG(STRUCT_, Trashed),
		FLAG(STRUCT_, NewerVersionExists),
		FLAG(STRUCT_, CanEditChange),
	};

	// Written out by hand because FLAG pastes prefix and name into one identifier, which cannot
	// form a name qualified with "::".
	const std::pair<EEnumFlags, const char*> EnumFlagTable[] = {{EEnumFlags::Flags, "Flags"}};
#undef FLAG
}

namespace UE
{
	TArray<FString> PropertyFlagNames(EPropertyFlags Flags)
	{
		return NamesOf(Flags, PropertyFlagTable);
	}
	TArray<FString> FunctionFlagNames(EFunctionFlags Flags)
	{
		return NamesOf(Flags, FunctionFlagTable);
	}
	TArray<FString> ClassFlagNames(EClassFlags Flags)
	{
		return NamesOf(Flags, ClassFlagTable);
	}
	TArray<FString> StructFlagNames(EStructFlags Flags)
	{
		return NamesOf(Flags, StructFlagTable);
	}
	TArray<FString> EnumFlagNames(EEnumFlags Flags)
	{
		// The cast is explicit because a scoped enumeration does not convert to uint64 by itself,
		// unlike the flag types above.
		return NamesOf(uint64(Flags), EnumFlagTable);
	}
}
