/*
 * Names the toolkit's classes so that headers can refer to them without including one another.
 */
#pragma once

namespace platform {

class Button;
class Container;
class Controller;
class Group;
class Image;
class List;
class Loader;
class Panel;
class ProgressBar;
class RichTextField;
class Shape;
class TextField;
class TextInput;
class Transition;
class Widget;
class Window;

}  // namespace platform
