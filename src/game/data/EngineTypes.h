#pragma once

// Declared here so that the records, which nearly every file includes, stay light.
namespace engine {

template <class T>
class Schema;
class Sprite;

}  // namespace engine
