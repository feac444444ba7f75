#include "console/window/glut_window.hpp"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "console/font.hpp"
#include "console/real_host.hpp"
#include "console/text.hpp"
#include "console/window_area.hpp"
#include "console/window_keys.hpp"
#include "console/window_title.hpp"

namespace console {
namespace {

static_assert(window_shift_bit == GLUT_ACTIVE_SHIFT && window_ctrl_bit == GLUT_ACTIVE_CTRL &&
              window_alt_bit == GLUT_ACTIVE_ALT);
static_assert(window_special_keys[0].code == GLUT_KEY_F1 && window_special_keys[11].code == GLUT_KEY_F12 &&
              window_special_keys[12].code == GLUT_KEY_LEFT && window_special_keys[20].code == GLUT_KEY_INSERT &&
              window_special_keys[21].code == GLUT_KEY_NUM_LOCK && window_special_keys[22].code == GLUT_KEY_BEGIN &&
              window_special_keys[23].code == GLUT_KEY_DELETE && window_special_keys[24].code == GLUT_KEY_SHIFT_L &&
              window_special_keys[29].code == GLUT_KEY_ALT_R && window_special_keys[31].code == GLUT_KEY_SUPER_R);

constexpr int width = page_width;
constexpr int height = page_height;

std::int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Console* shown_console = nullptr;
std::uint64_t shown_sequence = 0;
Frame frame;
Cells drawn_cells;
bool drawn_any = false;
// The screen's pixels, rows bottom-up as OpenGL counts them, and the texture
// that holds them on the other side.
std::vector<std::uint8_t> pixels(static_cast<std::size_t>(3 * width * height));
GLuint screen_texture = 0;

// The window's connection and drawable, taken once it exists.
Display* game_display = nullptr;
Window game_window = 0;

// Presents a rectangle of the back buffer without a swap, so that the back
// buffer keeps the whole screen; null where the extension is missing.
PFNGLXCOPYSUBBUFFERMESAPROC copy_sub_buffer = nullptr;
// The window's content may be lost (a first frame, a new size): the next
// present is of the whole window.
bool whole_needed = true;
// The window has a new size that the renderer may not know yet: Mesa's
// software renderer reads the size again only after a buffer swap.
bool size_changed = true;
// The cells rendered since the last present.
CellArea changed;

// The window's size as last reported, and the page's bottom-left corner in
// it as OpenGL counts, from the window's bottom left.
int window_width = width;
int window_height = height;
int page_x = 0;
int page_y = 0;

// Renders the cells that changed since the last frame into `pixels`, and
// notes the block that holds them in `changed`.
void render_frame() {
  changed = drawn_any ? changed_area(drawn_cells, frame.cells) : whole_page;
  for (int row = changed.first_row; row < changed.first_row + changed.rows; ++row)
    for (int column = changed.first_column; column < changed.first_column + changed.columns; ++column) {
      const auto index = static_cast<std::size_t>(row * screen_columns + column);
      const Cell& cell = frame.cells[index];
      if (drawn_any && drawn_cells[index] == cell) continue;
      drawn_cells[index] = cell;
      const auto& glyph = glyph_rows(static_cast<unsigned char>(cell.character));
      const std::uint32_t fg = palette[cell.foreground & 15];
      const std::uint32_t bg = palette[cell.background & 15];
      for (int y = 0; y < glyph_height; ++y) {
        const int pixel_row = height - 1 - (row * glyph_height + y);
        std::uint8_t* out = &pixels[static_cast<std::size_t>((pixel_row * width + column * glyph_width) * 3)];
        for (int x = 0; x < glyph_width; ++x) {
          const std::uint32_t colour = (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) ? fg : bg;
          *out++ = static_cast<std::uint8_t>(colour >> 16);
          *out++ = static_cast<std::uint8_t>(colour >> 8);
          *out++ = static_cast<std::uint8_t>(colour);
        }
      }
    }
  drawn_any = true;
}

// A rectangle of the window in pixels, from its bottom-left corner as OpenGL
// and glXCopySubBufferMESA count.
struct Rect {
  int x;
  int y;
  int w;
  int h;
};

// Where a block of the page's cells lies in the window.
Rect in_window(const CellArea& area) {
  return {page_x + area.first_column * glyph_width, page_y + height - (area.first_row + area.rows) * glyph_height,
          area.columns * glyph_width, area.rows * glyph_height};
}

// Brings a block of the texture up to date and draws it into the back buffer.
void draw(const CellArea& area) {
  const Rect r = in_window(area);
  const int texture_x = r.x - page_x;
  const int texture_y = r.y - page_y;
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, texture_x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, texture_y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, texture_x, texture_y, r.w, r.h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glScissor(r.x, r.y, r.w, r.h);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glEnd();
}

// Black all over the back buffer, then the page in its place.
void paint_window() {
  glScissor(0, 0, window_width, window_height);
  glClear(GL_COLOR_BUFFER_BIT);
  draw(whole_page);
}

// Presents the whole window with a swap, which presents the back buffer at
// the size the renderer holds: a copy of a rectangle outside that size would
// be refused by the X server and end the program. Where partial copies
// follow, the back buffer is painted again, since a swap leaves it undefined.
void present_whole() {
  if (size_changed) glutSwapBuffers();
  size_changed = false;
  paint_window();
  glutSwapBuffers();
  if (copy_sub_buffer != nullptr) paint_window();
  changed = {};
  whole_needed = false;
}

Bool note_new_size(Display*, XEvent* event, XPointer seen) {
  if (event->type == ConfigureNotify && event->xconfigure.window == game_window &&
      (event->xconfigure.width != window_width || event->xconfigure.height != window_height))
    *reinterpret_cast<bool*>(seen) = true;
  return False; // looks at every waiting event and takes none
}

// A new size waits among the events: the renderer may hold it already, and a
// copy of a rectangle outside the size it holds would be refused.
bool new_size_waiting() {
  bool seen = false;
  XEvent unused;
  XCheckIfEvent(game_display, &unused, note_new_size, reinterpret_cast<XPointer>(&seen));
  return seen;
}

// Draws the cells that changed and presents the block that holds them in one
// copy; the whole window where it may have lost its content, where the page
// does not lie wholly inside it, or where the extension is missing. With a
// new size on its way, the whole window follows it instead.
void present_changes() {
  if (whole_needed || copy_sub_buffer == nullptr || window_width < width || window_height < height) {
    present_whole();
    return;
  }
  if (changed.rows == 0) return;
  if (new_size_waiting()) {
    glutPostRedisplay();
    return;
  }
  draw(changed);
  const Rect r = in_window(changed);
  copy_sub_buffer(game_display, game_window, r.x, r.y, r.w, r.h);
  changed = {};
}

// An expose, a map after being minimised, the first frame.
void on_display() { present_whole(); }

// A window manager may keep the window larger than asked: the page goes in
// its place and the rest of the window is painted black.
void on_reshape(int w, int h) {
  if (w != width || h != height) glutReshapeWindow(width, height);
  window_width = w;
  window_height = h;
  const PagePlace place = page_place(w, h);
  page_x = place.x;
  page_y = h - place.y - height;
  glViewport(page_x, page_y, width, height);
  whole_needed = true;
  size_changed = true;
  glutPostRedisplay();
}

// Shows the newest finished frame, if there is one the window has not shown.
void show_new_frame() {
  if (!shown_console->newest_frame(shown_sequence, frame)) return;
  shown_sequence = frame.sequence;
  render_frame();
  present_changes();
}

// The screen as a texture drawn one to one, and the way of presenting it,
// chosen once.
void set_up_presentation(Display* display) {
  glGenTextures(1, &screen_texture);
  glBindTexture(GL_TEXTURE_2D, screen_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
  // glXGetProcAddress gives an address for any name, so the extension is looked up by name first.
  const char* const extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  if (std::ranges::count(words_of(extensions != nullptr ? extensions : ""), "GLX_MESA_copy_sub_buffer") > 0)
    copy_sub_buffer = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

void on_key(unsigned char key, int, int) {
  shown_console->key_input(stroke_from_character(key, glutGetModifiers(), true));
}
// The X server repeats a held key as release and press pairs; the key is
// still down during such a release, and dropping it leaves one press per
// repeat and one release at the end.
bool still_held(KeySym symbol) {
  const KeyCode code = XKeysymToKeycode(game_display, symbol);
  if (code == 0) return false;
  std::array<char, 32> keys{};
  XQueryKeymap(game_display, keys.data());
  return (keys[static_cast<std::size_t>(code >> 3)] & (1 << (code & 7))) != 0;
}

KeySym character_symbol(const KeyStroke& stroke) {
  const unsigned char key = stroke.character;
  // Ctrl with a letter; Ctrl+H and Ctrl+M, which come as Ctrl+Backspace and Ctrl+Enter do, are checked as those.
  if (stroke.ctrl && key >= 1 && key <= 26 && key != 8 && key != 13) return XK_a + key - 1;
  switch (key) {
  case 8: return XK_BackSpace;
  case 9: return XK_Tab;
  case 10:
  case 13: return XK_Return;
  case 27: return XK_Escape;
  case 127: return XK_Delete;
  default: break;
  }
  return key; // Latin-1 keysyms are the codes themselves
}

void on_key_up(unsigned char key, int, int) {
  const KeyStroke stroke = stroke_from_character(key, glutGetModifiers(), false);
  if (still_held(character_symbol(stroke))) return;
  shown_console->key_input(stroke);
}
void on_special(int key, int, int) {
  if (auto stroke = stroke_from_special(key, glutGetModifiers(), true)) shown_console->key_input(*stroke);
}
KeySym special_symbol(KeyName key) {
  switch (key) {
  case KeyName::up: return XK_Up;
  case KeyName::down: return XK_Down;
  case KeyName::left: return XK_Left;
  case KeyName::right: return XK_Right;
  case KeyName::home: return XK_Home;
  case KeyName::end: return XK_End;
  case KeyName::page_up: return XK_Page_Up;
  case KeyName::page_down: return XK_Page_Down;
  case KeyName::insert: return XK_Insert;
  case KeyName::delete_key: return XK_Delete;
  default: break;
  }
  if (key >= KeyName::f1 && key <= KeyName::f12) return XK_F1 + (static_cast<int>(key) - static_cast<int>(KeyName::f1));
  return NoSymbol; // modifiers and locks are not repeated
}

void on_special_up(int key, int, int) {
  const auto stroke = stroke_from_special(key, glutGetModifiers(), false);
  if (!stroke || still_held(special_symbol(stroke->key))) return;
  shown_console->key_input(*stroke);
}

void on_close() { end_process_now(0); }

// Where the one line of a failure goes: standard error, or a copy of it
// while the start holds the libraries' own messages.
int failure_fd = STDERR_FILENO;

// Ends the process at once with one line and exit code 1. No destructor may
// run: the game and refresh threads may be using the console.
[[noreturn]] void fail(const char* what) {
  std::array<char, 512> line{};
  const int length = std::snprintf(line.data(), line.size(), "orvandelquistrane: %s\n", what);
  const std::size_t size = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(length, 1)), 1, line.size() - 1);
  std::replace(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(size), '\n', ' ');
  line[size - 1] = '\n';
  [[maybe_unused]] const auto written = write(failure_fd, line.data(), size);
  std::_Exit(1);
}

// freeglut's errors (no display, no GLX, no visual, no context) would print
// and call exit(), whose destructors pull the console from under the game.
void on_glut_error(const char* format, va_list arguments) {
  std::array<char, 400> what{};
  std::vsnprintf(what.data(), what.size(), format, arguments);
  fail(what.data());
}

// Xlib's own handlers would print several lines and call exit().
int on_x_error(Display* display, XErrorEvent* error) {
  // A window destroyed by another client ends the game as its close button does.
  if (game_window != 0 && error->resourceid == game_window) end_process_now(0);
  std::array<char, 200> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  std::array<char, 300> what{};
  std::snprintf(what.data(), what.size(), "the display refused request %d.%d: %s", error->request_code,
                error->minor_code, text.data());
  fail(what.data());
}

int on_display_lost(Display*) { fail("the connection to the display was lost"); }

// The libraries' own messages during the start (Xlib's on a refused
// connection, Mesa's on a missing driver) are held, so that a start that
// fails says one line; a start that succeeds passes them on.
int held_messages = -1;

void hold_start_messages() {
  const int held = memfd_create("start messages", MFD_CLOEXEC);
  const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (held >= 0 && copy >= 0 && held != STDERR_FILENO && dup2(held, STDERR_FILENO) >= 0) {
    held_messages = held;
    failure_fd = copy;
    return;
  }
  if (copy >= 0) close(copy);
  if (held >= 0 && held != STDERR_FILENO) close(held);
}

void pass_on_start_messages() {
  if (held_messages < 0) return;
  std::fflush(stderr);
  dup2(failure_fd, STDERR_FILENO);
  close(failure_fd);
  failure_fd = STDERR_FILENO;
  std::array<char, 4096> buffer{};
  ssize_t got = 0;
  for (off_t at = 0; (got = pread(held_messages, buffer.data(), buffer.size(), at)) > 0; at += got)
    if (write(STDERR_FILENO, buffer.data(), static_cast<std::size_t>(got)) != got) break;
  close(held_messages);
  held_messages = -1;
}

// freeglut reads a DestroyNotify and drops it (a waiting page then draws nothing that would fail): a connection of
// its own that watches the window sees every destruction, whatever freeglut reads.
Display* destroy_watch = nullptr;

void watch_for_destruction() {
  destroy_watch = XOpenDisplay(DisplayString(game_display));
  if (destroy_watch == nullptr) fail("a second connection to the display failed");
  XSelectInput(destroy_watch, game_window, StructureNotifyMask);
  XSync(destroy_watch, False); // a window destroyed already fails the request, and on_x_error ends the game
}

void end_if_destroyed() {
  while (XPending(destroy_watch) > 0) {
    XEvent event;
    XNextEvent(destroy_watch, &event);
    if (event.type == DestroyNotify && event.xdestroywindow.window == game_window) end_process_now(0);
  }
}

// A key bound to a character types it for one set of the modifiers that
// the key leaves unused, so there is a binding for every set of them that
// holds the `required` ones (a mask of modifier_keys).
constexpr std::array<KeySym, 5> modifier_keys = {XK_Shift_L, XK_Control_L, XK_Alt_L, XK_Caps_Lock, XK_Num_Lock};
constexpr unsigned with_ctrl =
    1u << (std::find(modifier_keys.begin(), modifier_keys.end(), XK_Control_L) - modifier_keys.begin());

void bind_key(Display* display, KeySym key, unsigned required, unsigned char text) {
  for (unsigned subset = 0; subset < (1u << modifier_keys.size()); ++subset) {
    if ((subset & required) != required) continue;
    std::array<KeySym, modifier_keys.size()> modifiers{};
    int count = 0;
    for (std::size_t i = 0; i < modifier_keys.size(); ++i)
      if ((subset & (1u << i)) != 0) modifiers[static_cast<std::size_t>(count++)] = modifier_keys[i];
    XRebindKeysym(display, key, modifiers.data(), count, &text, 1);
  }
}

// Shift+Tab reads as ISO_Left_Tab, which freeglut reports with no callback;
// bound to the Tab character, it arrives as Tab with Shift held. Ctrl+Space
// would type the byte 0, as Ctrl+2 does, and Ctrl+I the byte 9, as Ctrl+Tab
// does: bound to a blank and to the letter, each arrives as its own key.
void bind_keys(Display* display) {
  // Loads the keyboard map first: XRebindKeysym would load it with the
  // display locked, and deadlock.
  XkbKeysymToModifiers(display, XK_Shift_L);
  bind_key(display, XK_ISO_Left_Tab, 0, '\t');
  bind_key(display, XK_space, with_ctrl, ' ');
  bind_key(display, XK_i, with_ctrl, 'i');
  bind_key(display, XK_I, with_ctrl, 'I');
}

// Window managers honour equal minimum and maximum sizes as a fixed size.
void fix_window_size(Display* display, Window window) {
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize | PSize;
  hints.width = hints.min_width = hints.max_width = width;
  hints.height = hints.min_height = hints.max_height = height;
  XSetWMNormalHints(display, window, &hints);
}

// glutCreateWindow maps the window before it returns, and freeglut gives no
// way to set anything first. A window manager reads the size hints when it
// takes the window on, at its first map, so the game's own XMapWindow below,
// which the dynamic linker binds freeglut's call to, sets them just before.
// It also moves the window from freeglut's (-1, -1) onto the screen: with no
// position hint, a window manager places the window itself, so the corner
// holds only where none runs.
bool opening_window = false;
bool window_prepared = false;

void prepare_first_map(Display* display, Window window) {
  fix_window_size(display, window);
  XMoveWindow(display, window, 0, 0);
  window_prepared = true;
}

} // namespace

void prepare_window() {
  // Mesa's software renderer would start a rasterising thread for every core,
  // which only costs time for a few small rectangles a frame; a value the
  // user has set stays.
  setenv("LP_NUM_THREADS", "0", 0);
}

void open_window(Console& console) {
  shown_console = &console;
  XSetErrorHandler(on_x_error);
  XSetIOErrorHandler(on_display_lost);
  glutInitErrorFunc(on_glut_error);
  hold_start_messages();
  int argc = 1;
  char name[] = "orvandelquistrane";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(width, height);
  opening_window = true;
  glutCreateWindow(window_title);
  opening_window = false;
  Display* const display = glXGetCurrentDisplay();
  game_display = display;
  game_window = glXGetCurrentDrawable();
  // Where the map did not come through the game's XMapWindow, late hints
  // still hold with window managers that read them again.
  if (!window_prepared) {
    fix_window_size(display, game_window);
    XFlush(display);
  }
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutIgnoreKeyRepeat(0);
  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key);
  glutKeyboardUpFunc(on_key_up);
  glutSpecialFunc(on_special);
  glutSpecialUpFunc(on_special_up);
  glutCloseFunc(on_close);
  render_frame();

  set_up_presentation(display);
  bind_keys(display);
  watch_for_destruction();
  pass_on_start_messages();
}

void run_window() {
  Display* const display = game_display;
  // Every frame taken wakes this loop through a pipe; otherwise the loop sleeps until the window has events, so a page
  // that waits for a key costs next to nothing.
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) fail("no pipe for the window's wake-ups");
  shown_console->set_frame_listener([wake_write = wake[1]] { [[maybe_unused]] auto n = write(wake_write, "f", 1); });
  std::thread([] { shown_console->run_refresh(); }).detach();

  std::array<pollfd, 3> watched = {
      {{ConnectionNumber(display), POLLIN, 0}, {ConnectionNumber(destroy_watch), POLLIN, 0}, {wake[0], POLLIN, 0}}};
  constexpr std::int64_t redraw_gap_ms = 8; // one redraw every 8 ms at most
  std::int64_t last_redraw_ms = steady_ms() - redraw_gap_ms;
  for (;;) {
    end_if_destroyed();
    glutMainLoopEvent();
    if (XPending(display) == 0 && XPending(destroy_watch) == 0) poll(watched.data(), watched.size(), -1);
    char drained[64];
    while (read(wake[0], drained, sizeof drained) > 0) {
    }
    if (shown_console->frame_sequence() == shown_sequence) continue;
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_left_ms(steady_ms() - last_redraw_ms, redraw_gap_ms)));
    show_new_frame();
    last_redraw_ms = steady_ms();
  }
}

} // namespace console

int XMapWindow(Display* display, Window window) {
  using MapWindow = int (*)(Display*, Window);
  static const auto map_window = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "XMapWindow"));
  if (console::opening_window) {
    console::opening_window = false;
    console::prepare_first_map(display, window);
  }
  return map_window(display, window);
}
