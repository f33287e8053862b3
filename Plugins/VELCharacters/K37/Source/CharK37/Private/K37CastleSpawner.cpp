/*
 * Sets up blank castle spawn entries and the spawner component's fallback scale.
 */
#include "K37CastleSpawnData.h"
#include "K37CastleSpawnerGameStateComponent.h"

FK37CastleSpawnData::FK37CastleSpawnData()
{
	_mapId = NAME_None;
	bSpawnVista = false;
	_location = FVector::ZeroVector();
	_rotation = FRotator::ZeroRotator();
	// Zero collapses whatever it scales to a point, so an entry needs its own value.
	_uniformScale = 0.0f;
}

UK37CastleSpawnerGameStateComponent::UK37CastleSpawnerGameStateComponent()
{
	_castleClass = nullptr;
	fallbackSpawnScale = 0.5f;
}
