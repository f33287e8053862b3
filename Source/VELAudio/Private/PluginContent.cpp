/*
 * Constructors for the plug-in content commandlet, the location manifest and the records of file
 * and asset moves. Records start with empty paths and lists and with neutral enum values.
 */
#include "PluginContentLocationManifest.h"
#include "PluginContentWaapiReconcile.h"
#include "PluginEventInfo.h"
#include "PluginEventInfoWrapper.h"
#include "SoftObjectPathFileMove.h"
#include "StringPathFileMove.h"
#include "WwisePluginContentCommandlet.h"

UWwisePluginContentCommandlet::UWwisePluginContentCommandlet(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UPluginContentLocationManifest::UPluginContentLocationManifest() {}

UPluginContentWaapiReconcile::UPluginContentWaapiReconcile() {}

FPluginEventInfoWrapper::FPluginEventInfoWrapper()
{
	PluginInfo = {};
}

FPluginEventInfo::FPluginEventInfo()
{
	FormerPluginLocation = TEXT("");
	CurrentWaapiPluginLocation = TEXT("");
	EventName = TEXT("");
	FilePaths = {};
	AssetPaths = {};
	// Unchecked keeps a new record distinct from one whose check failed.
	FileState = EPluginContentFileState::Unchecked;
}

FStringPathFileMove::FStringPathFileMove()
{
	TargetPath = TEXT("");
	SourcePath = TEXT("");
	// None means that a default record asks for neither a move nor a deletion.
	FileOperation = EFileOperation::None;
}

FSoftObjectPathFileMove::FSoftObjectPathFileMove()
{
	Path = FSoftObjectPath();
	FileOperation = EFileOperation::None;
}
