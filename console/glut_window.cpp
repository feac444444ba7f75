/*
 * Draws the console's frames into a fixed-size window and feeds the window's key events back to
 * the console. After its setup, run_window loops on the main thread: FreeGLUT callbacks turn key
 * events into strokes for Console::key_input, while frames taken on other threads wake the loop
 * through a pipe. A new frame is copied out of the console, rendered into a pixel buffer and put
 * on the screen by the display callback on the next pass. The variables below need no lock, as
 * only the loop's thread touches them.
 */
#include "console/glut_window.hpp"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "console/font.hpp"
#include "console/real_host.hpp"
#include "console/window_keys.hpp"

namespace console {
namespace {

// GLUT's raw modifier and key values go straight to the stroke functions, so a constant that
// differs from GLUT's has to stop the build.
static_assert(window_shift_bit == GLUT_ACTIVE_SHIFT && window_ctrl_bit == GLUT_ACTIVE_CTRL &&
              window_alt_bit == GLUT_ACTIVE_ALT);
static_assert(window_special_keys[0].code == GLUT_KEY_F1 && window_special_keys[11].code == GLUT_KEY_F12 &&
              window_special_keys[12].code == GLUT_KEY_LEFT && window_special_keys[20].code == GLUT_KEY_INSERT &&
              window_special_keys[21].code == GLUT_KEY_NUM_LOCK && window_special_keys[22].code == GLUT_KEY_BEGIN &&
              window_special_keys[23].code == GLUT_KEY_DELETE && window_special_keys[24].code == GLUT_KEY_SHIFT_L &&
              window_special_keys[29].code == GLUT_KEY_ALT_R && window_special_keys[31].code == GLUT_KEY_SUPER_R);

constexpr int width = screen_columns * glyph_width;
constexpr int height = screen_rows * glyph_height;

Console* shown_console = nullptr;
std::uint64_t shown_sequence = 0;
Frame frame;
Cells drawn_cells;
// Without this flag a cell equal to a default Cell would be skipped in the first pass, and its
// pixels would stay at the zeros the buffer starts with.
bool drawn_any = false;
std::vector<std::uint8_t> pixels(static_cast<std::size_t>(3 * width * height));

// Pixel rows bottom-up, as glDrawPixels takes them; only the cells that
// changed since the last frame are drawn again.
void render_frame() {
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      const auto index = static_cast<std::size_t>(row * screen_columns + column);
      const Cell& cell = frame.cells[index];
      if (drawn_any && drawn_cells[index] == cell) continue;
      drawn_cells[index] = cell;
      const auto& glyph = glyph_rows(static_cast<unsigned char>(cell.character));
      const std::uint32_t fg = palette[cell.foreground & 15];
      const std::uint32_t bg = palette[cell.background & 15];
      for (int y = 0; y < glyph_height; ++y) {
        // Row 0 with y 0 lands on the topmost pixel row, height - 1; the last row with y 15 lands
        // on 0.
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
  }
  drawn_any = true;
}

void on_display() {
  glRasterPos2f(-1.0f, -1.0f);
  // A pixel row is 24 bytes per text column, a multiple of the four-byte alignment OpenGL assumes
  // by default, so the buffer needs no padding between rows.
  glDrawPixels(width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glutSwapBuffers();
}

void on_reshape(int w, int h) {
  if (w != width || h != height) glutReshapeWindow(width, height);
  glViewport(0, 0, width, height);
}

// Shows the newest finished frame, if there is one the window has not shown.
void show_new_frame() {
  // The frame is copied under the console's mutex, so the rendering below works on a private copy
  // without holding up the game. Of several frames taken between two calls, only the newest is
  // seen.
  if (!shown_console->newest_frame(shown_sequence, frame)) return;
  shown_sequence = frame.sequence;
  render_frame();
  glutPostRedisplay();
}

void on_key(unsigned char key, int, int) {
  shown_console->key_input(stroke_from_character(key, glutGetModifiers(), true));
}
// The X server repeats a held key as release and press pairs; the key is
// still down during such a release, and dropping it leaves one press per
// repeat and one release at the end.
bool still_held(KeySym symbol) {
  Display* display = glXGetCurrentDisplay();
  const KeyCode code = display == nullptr ? 0 : XKeysymToKeycode(display, symbol);
  if (code == 0) return false;
  std::array<char, 32> keys{};
  XQueryKeymap(display, keys.data());
  // The keymap has one bit per keycode, eight to a byte: keycode 38 is bit 6 of byte 4.
  return (keys[static_cast<std::size_t>(code >> 3)] & (1 << (code & 7))) != 0;
}

KeySym character_symbol(unsigned char key) {
  switch (key) {
  case 8: return XK_BackSpace;
  case 9: return XK_Tab;
  case 10:
  case 13: return XK_Return;
  case 27: return XK_Escape;
  case 127: return XK_Delete;
  default: break;
  }
  if (key >= 1 && key <= 26) return XK_a + key - 1; // Ctrl with a letter
  return key;                                       // Latin-1 keysyms are the codes themselves
}

void on_key_up(unsigned char key, int, int) {
  if (still_held(character_symbol(key))) return;
  shown_console->key_input(stroke_from_character(key, glutGetModifiers(), false));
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

// Window managers honour equal minimum and maximum sizes as a fixed size.
void fix_window_size() {
  // Both come from the current OpenGL context, so this has to run after glutCreateWindow; without
  // them the size hints are left out.
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  XSizeHints hints{};
  hints.flags = PMinSize | PMaxSize | PSize;
  hints.width = hints.min_width = hints.max_width = width;
  hints.height = hints.min_height = hints.max_height = height;
  XSetWMNormalHints(display, window, &hints);
  XFlush(display);
}

} // namespace

void run_window(Console& console) {
  shown_console = &console;
  int argc = 1;
  char name[] = "orvandelquistrane";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(width, height);
  glutCreateWindow("Untitled");
  fix_window_size();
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

  // Every frame taken wakes this loop through a pipe; otherwise the loop sleeps until the window has events, so a page
  // that waits for a key costs next to nothing.
  int wake[2];
  // Neither end may block: the listener writes with the console's mutex held, and the drain loop
  // ends on the read that finds the pipe empty. When the pipe is full the new byte is lost, yet
  // the bytes already there still wake the loop.
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) end_process_now(1);
  console.set_frame_listener([wake_write = wake[1]] { [[maybe_unused]] auto n = write(wake_write, "f", 1); });
  // Started after the listener is set, since a frame taken before that would wake nobody.
  std::thread([&console] { console.run_refresh(); }).detach();

  Display* display = glXGetCurrentDisplay();
  std::array<pollfd, 2> watched = {{{ConnectionNumber(display), POLLIN, 0}, {wake[0], POLLIN, 0}}};
  constexpr auto redraw_gap = std::chrono::milliseconds(8);
  auto last_redraw = std::chrono::steady_clock::now() - redraw_gap;
  for (;;) {
    glutMainLoopEvent();
    // Events that Xlib has already read into its queue no longer make the socket readable, so poll
    // would sleep on them; XPending finds them first.
    if (XPending(display) == 0) poll(watched.data(), watched.size(), -1);
    char drained[64];
    // Drained before the sequence is compared: a frame taken after the drain leaves a new byte,
    // and the next poll returns at once.
    while (read(wake[0], drained, sizeof drained) > 0) {
    }
    if (shown_console->frame_sequence() == shown_sequence) continue;
    const auto since = std::chrono::steady_clock::now() - last_redraw;
    // A frame that comes 3 ms after the last redraw waits 5 ms more; frames taken meanwhile are
    // merged, as the newest is fetched after the sleep.
    if (since < redraw_gap) std::this_thread::sleep_for(redraw_gap - since); // one redraw every 8 ms at most
    show_new_frame();
    last_redraw = std::chrono::steady_clock::now();
  }
}

} // namespace console
