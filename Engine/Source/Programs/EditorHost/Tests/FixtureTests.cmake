# EditorHost over the fixture module of the object system, read when the whole
# tree has been configured: only a build that has that module runs these.
if(NOT TARGET CoreUObjectFixtures)
  return()
endif()

set(EditorHostCheckScript ${CMAKE_CURRENT_LIST_DIR}/CheckEditorHost.cmake)

# editor_host_dump_test(<Name> <Type> <JSON checks>)
function(editor_host_dump_test Name Type Checks)
  add_test(NAME EditorHost.Dump${Name} COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHostWithFixtures>
    "-DARGS=--modules CoreUObjectFixtures dump /Script/CoreUObjectFixtures.${Type}" "-DJSON=${Checks}" -P ${EditorHostCheckScript})
endfunction()

add_test(NAME EditorHost.FixtureSummary COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHostWithFixtures> "-DARGS=--modules CoreUObjectFixtures"
  "-DSOME_LINE=^/Script/CoreUObjectFixtures: 17 classes, 5 structures, 3 enumerations, 5 delegate signatures, 3 interfaces$"
  "-DLAST_LINE=^Loaded 1 modules in " -P ${EditorHostCheckScript})

editor_host_dump_test(FixtureRow FixtureRow "kind=struct|super:NULL|config:NULL|within:NULL|properties#8|functions#0|enumerators#0\
|properties/0/name=Id|properties/0/type=FName|properties/0/offset=0|properties/0/array_dim=1|properties/0/metadata/Category=FixtureRow\
|properties/0/default=None|properties/1/type=TArray<FString>|properties/1/default#0|properties/2/type=TMap<FName, int32>\
|properties/3/type=TSet<FName>|properties/4/type=TOptional<float>|properties/4/default:NULL|properties/5/type=EFixtureColor\
|properties/5/default=Green|properties/6/name=bFlagA|properties/6/default=OFF|properties/7/name=bFlagB|properties/7/default=ON\
|properties/0/default_text=None|properties/1/default_text=()|properties/4/default_text:STRING|properties/4/default_text=|properties/5/default_text=Green\
|properties/7/default_text=True")

# Inherited members stay with the super; a member structure shows all of its own.
editor_host_dump_test(FixtureDerivedRow FixtureDerivedRow "kind=struct|super=/Script/CoreUObjectFixtures.FixtureRow|properties#1\
|properties/0/name=Location|properties/0/type=FVector|properties/0/default/X=1.0|properties/0/default/Z=3.0\
|properties/0/default_text=(X=1,Y=2,Z=3)")

editor_host_dump_test(FixtureBase FixtureBase "kind=class|super=/Script/CoreUObject.Object|flags/0=Abstract|within=/Script/CoreUObject.Object|properties#1\
|properties/0/name=BaseValue|properties/0/type=float|properties/0/default=0.5")

editor_host_dump_test(FixtureObject FixtureObject "kind=class|super=/Script/CoreUObjectFixtures.FixtureBase|interfaces#0|properties#3\
|properties/0/name=Count|properties/0/default=7|properties/1/type=TArray<FFixtureRow>|properties/1/default#2\
|properties/1/default/0/Color=Green|properties/1/default/1/bFlagB=ON|properties/2/name=Other|properties/2/type=UFixtureBase*\
|properties/2/default:NULL|functions#2|replicated#0|field_notify#0|subobjects#0")

# An instanced array only contains instanced references: its element is one. A map shows its key and value.
editor_host_dump_test(FixtureValues FixtureValues "properties/28/name=Parts|properties/28/type=TArray<UFixturePart*>\
|properties/28/flags#4|properties/28/flags/0=Edit|properties/28/flags/1=ExportObject|properties/28/flags/2=ContainsInstancedReference\
|properties/28/flags/3=NativeAccessSpecifierPublic|properties/28/element/type=UFixturePart*|properties/28/element/flags#7\
|properties/28/element/flags/0=ExportObject|properties/28/element/flags/2=InstancedReference|properties/28/element/flags/5=PersistentInstance\
|properties/32/name=Places|properties/32/key/type=FName|properties/32/key/flags/0=Edit\
|properties/32/value/type=FVector|properties/32/value/flags/0=Edit")

editor_host_dump_test(FixtureColor EFixtureColor "kind=enum|super:NULL|flags#0|properties#0|enumerators#4|enumerators/0/name=Red\
|enumerators/0/value=0|enumerators/1/name=Green|enumerators/1/value=4|enumerators/1/metadata/DisplayName=Verdant\
|enumerators/2/metadata/ToolTip=??=|enumerators/3/name=EFixtureColor_MAX")

# Interfaces: the U side registers the I side's functions; implementers list them in declaration order.
editor_host_dump_test(FixtureNotifyHandler FixtureNotifyHandler "kind=interface|super=/Script/CoreUObject.Interface|interfaces#0\
|functions#3|functions/0/name=AttemptToHandleEvent|functions/1/name=Priority|functions/2/name=GetHandlerName|properties#0")
editor_host_dump_test(FixtureHandler FixtureHandler "kind=class|interfaces#2|interfaces/0=/Script/CoreUObjectFixtures.FixtureMarker\
|interfaces/1=/Script/CoreUObjectFixtures.FixtureNotifyHandler|properties/0/type=TScriptInterface<IFixtureNotifyHandler>|field_notify#0")

# Delegate signatures by their type names, class-owned ones under their owner.
editor_host_dump_test(FixtureChangedDelegate FixtureChangedDelegate "kind=delegate\
|path=/Script/CoreUObjectFixtures.FixtureChangedDelegate__DelegateSignature|properties#1|properties/0/name=NewValue")
editor_host_dump_test(FixtureOwnedDelegate FixtureOtherBroadcaster.OnFixturePinged "kind=delegate\
|path=/Script/CoreUObjectFixtures.FixtureOtherBroadcaster:OnFixturePinged__DelegateSignature|properties#2|properties/1/name=bLoud")

# Functions in declaration order; fields in walk order, the class's own first.
editor_host_dump_test(FixtureEventful FixtureEventful "functions#9|functions/0/name=OnPinged|functions/4/name=Reset_Implementation\
|functions/8/name=CallScore")
editor_host_dump_test(FixtureDetailViewModel FixtureDetailViewModel "field_notify#7|field_notify/0/name=_detail|field_notify/0/index=5\
|field_notify/1/name=_progress|field_notify/2/name=_name|field_notify/2/index=0|field_notify/6/name=GetDouble|field_notify/6/index=4")


# Several paths and package paths: one array in the order given, modules loaded once.
add_test(NAME EditorHost.DumpSeveralPaths COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHostWithFixtures>
  "-DARGS=--modules CoreUObjectFixtures dump /Script/CoreUObjectFixtures.EFixtureColor /Script/CoreUObjectFixtures.FixtureRow"
  "-DJSON=#2|0/path=/Script/CoreUObjectFixtures.EFixtureColor|0/kind=enum|1/path=/Script/CoreUObjectFixtures.FixtureRow|1/properties#8"
  -P ${EditorHostCheckScript})
add_test(NAME EditorHost.DumpPackage COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHostWithFixtures>
  "-DARGS=--modules CoreUObjectFixtures dump /Script/CoreUObjectFixtures /Script/CoreUObjectFixtures.FixtureRow"
  "-DJSON=#34|0/path=/Script/CoreUObjectFixtures.EFixtureColor|33/path=/Script/CoreUObjectFixtures.FixtureRow" -P ${EditorHostCheckScript})
add_test(NAME EditorHost.DumpSeveralWithAMissingPath COMMAND ${CMAKE_COMMAND} -DEDITOR_HOST=$<TARGET_FILE:EditorHostWithFixtures>
  "-DARGS=--modules CoreUObjectFixtures dump /Script/CoreUObjectFixtures.FixtureRow /Script/CoreUObjectFixtures.Missing /Script/Nowhere"
  -DSTATUS=1 "-DSTDERR=no type at '/Script/CoreUObjectFixtures\\.Missing': the package '/Script/CoreUObjectFixtures' holds no type of that name\nerror: no package at '/Script/Nowhere': no module or library is named 'Nowhere'\n" -P ${EditorHostCheckScript})
