// The page around the program. Its options come from the URL's query, each key an
// option without its dashes, repeated as the option is:
//   index.html?level=1-1&shot=-0.620,-0.548&until-result
// runs as `slingfall --level 1-1 --shot -0.620,-0.548 --until-result`.
Module.arguments = [];
new URLSearchParams(location.search).forEach(function (value, key) {
  Module.arguments.push('--' + key);
  if (value !== '') Module.arguments.push(value);
});
Module.canvas = document.getElementById('canvas');
// The log and the results, as the desktop prints them, in the browser's console.
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.log(text); };
Module.setStatus = function (text) {
  var status = document.getElementById('status');
  status.textContent = text ? 'Loading…' : '';
  status.style.display = text ? 'flex' : 'none';
};

// A phone's browser starts sound only inside a gesture that ends, not on the
// touchstart SDL listens for; and it may suspend it again, so every one tries.
['touchend', 'mouseup', 'keydown'].forEach(function (type) {
  document.addEventListener(type, function () {
    var sound = Module.SDL2 && Module.SDL2.audioContext;
    if (sound && sound.state === 'suspended') sound.resume();
  }, true);
});
